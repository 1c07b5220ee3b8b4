// tests/skin/EqualizerGraphTest.cpp
// The graph's pixels: the bars of each level, their columns and the grid.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimHitList.h"
#include "skin/CAnimEqualizer.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// Checks the equalizer's graph mode by painting it onto a bitmap and reading pixels back, and by
// sending it pointer events through a hit list. The paint tests set a rectangle, graph mode and
// levels, then compare rows with fixed values or with Covered, skipping the rows LineRow names
// because lines hide the bars there. The drag tests turn bands and levels into pointer positions
// with BandX and LevelY, then compare the fixture's notifications and the stored levels. Rows
// count from the band's top, which is the widget's bottom less 160.
constexpr int32_t kYoff = 60;  // a widget 220 high: the band starts at row 60
constexpr uint32_t kGrid = 0xFFA9A9A9;
constexpr uint32_t kZeroLine = 0xFF000000;

// Band rows that the grid, the zero line and the frame draw over.
bool LineRow(int32_t row) {
  // Rows 0, 1 and 159 are the frame, 79 the zero line, multiples of 12 up to 144 the grid. Row 156
  // is a multiple too but carries no line, so it is compared like its neighbours.
  return row == 0 || row == 1 || row == 159 || row == 79 || (row % 12 == 0 && row <= 144);
}

// The band rows a level covers and the bar-image row shown at the first.
struct Coverage {
  int32_t first;
  int32_t last;
  int32_t source;
};
// Positive bars end at row 77 and negative ones start at row 78, growing 12 rows a level away from
// the middle. Level 3 gives rows 36 to 77 from image row 44; level -1 gives rows 78 to 95 from
// image row 80. Holds for levels -6 to 6.
Coverage Covered(int32_t level) {
  if (level >= 1) return {72 - 12 * level, 77, 80 - 12 * level};
  if (level == 0) return {72, 83, 74};
  // Level -6 gets two extra rows: its bar ends at 83 + 72 + 2 = 157, which shows image row 159.
  int32_t extra = level == -6 ? 2 : 0;
  return {78, 83 + 12 * -level + extra, 80};
}

}  // namespace

TEST_CASE("the graph's bars cover the rows of their levels") {
  // Locals are destroyed in reverse order, so this scope must stay first to outlive the images,
  // the graph and the canvas.
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimEqualizer graph(4100, nullptr, nullptr);
  graph.SetRect(0, 0, 400, 220);
  graph.SetMode(EQ_MODE_GRAPH);
  const int32_t levels[kBandCount] = {0, 1, -1, 6, -6, 0, 1, -1, 6, -6};
  graph.SetBands(levels);
  TestCanvas canvas(400, 220);
  graph.Paint(canvas.Graphics());

  for (int32_t band = 0; band < kBandCount; ++band) {
    CAPTURE(band);
    CAPTURE(levels[band]);
    Coverage c = Covered(levels[band]);
    const int32_t x = band * 40 + 30;  // bar column 26, clear of every text
    int32_t wrong = 0;
    for (int32_t row = 0; row < 160; ++row) {
      if (LineRow(row)) continue;
      uint32_t pixel = canvas.Pixel(x, kYoff + row);
      bool bar = row >= c.first && row <= c.last;
      // Inside the bar, image, row and column must all match; outside it, only the tag is
      // compared. For level 1 at row 61 the expected image row is 68 + 61 - 60 = 69.
      if (bar ? pixel != Coded(130, c.source + row - c.first, 26) : TagOf(pixel) != 0x38) {
        // Logs the first three wrong rows of a band; the count still covers the rest.
        if (wrong < 3) MESSAGE("row ", row, " pixel ", pixel);
        ++wrong;
      }
    }
    CHECK(wrong == 0);
  }
}

TEST_CASE("the rows of the levels +6, -6, +1 and -1") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimEqualizer graph(4100, nullptr, nullptr);
  graph.SetRect(0, 0, 400, 220);
  graph.SetMode(EQ_MODE_GRAPH);
  const int32_t levels[kBandCount] = {6, -6, 1, -1, 0, 0, 0, 0, 0, 0};
  graph.SetBands(levels);
  TestCanvas canvas(400, 220);
  graph.Paint(canvas.Graphics());
  auto at = [&](int32_t band, int32_t row) { return canvas.Pixel(band * 40 + 30, kYoff + row); };
  // +6: from the band's top row (under the frame) to row 77, the ramp's green end first.
  CHECK(at(0, 2) == Coded(130, 10, 26));
  CHECK(at(0, 77) == Coded(130, 85, 26));
  CHECK(TagOf(at(0, 78)) == 0x38);
  // -6: 80 rows, 78 to 157, down to the bar image's last row.
  CHECK(TagOf(at(1, 77)) == 0x38);
  CHECK(at(1, 78) == Coded(130, 80, 26));
  CHECK(at(1, 157) == Coded(130, 159, 26));
  CHECK(TagOf(at(1, 158)) == 0x38);
  // +1: rows 60-77 (row 60 is under a grid line).
  CHECK(TagOf(at(2, 59)) == 0x38);
  CHECK(at(2, 61) == Coded(130, 69, 26));
  CHECK(at(2, 77) == Coded(130, 85, 26));
  // -1: rows 78-95.
  CHECK(at(3, 78) == Coded(130, 80, 26));
  CHECK(at(3, 95) == Coded(130, 97, 26));
  // Row 96 is a grid line, so row 97 is the first that can show the bar has ended.
  CHECK(TagOf(at(3, 97)) == 0x38);
}

TEST_CASE("bars are 32 pixels wide with 4-pixel gaps to the column edges") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimEqualizer graph(4100, nullptr, nullptr);
  graph.SetRect(0, 0, 400, 220);
  graph.SetMode(EQ_MODE_GRAPH);
  const int32_t flat[kBandCount] = {};
  graph.SetBands(flat);
  TestCanvas canvas(400, 220);
  graph.Paint(canvas.Graphics());
  const int32_t y = kYoff + 75;  // inside the level-0 block, rows 72-83
  for (int32_t band = 0; band < kBandCount; ++band) {
    CAPTURE(band);
    const int32_t left = band * 40;
    // Starts at 2 because column 0 of bands 1 to 9 is a grid line, checked from the band before
    // it.
    for (int32_t gap = 2; gap < 4; ++gap) CHECK(TagOf(canvas.Pixel(left + gap, y)) == 0x38);
    CHECK(canvas.Pixel(left + 4, y) == Coded(130, 77, 0));
    CHECK(canvas.Pixel(left + 35, y) == Coded(130, 77, 31));
    for (int32_t gap = 36; gap < 40; ++gap) {
      if (band == 9 && gap >= 38) continue;  // under the frame's right edge
      CHECK(TagOf(canvas.Pixel(left + gap, y)) == 0x38);
    }
    // Band 9 is left out because its next column would be x = 400, outside the canvas.
    if (band < 9) CHECK(canvas.Pixel(left + 40, y) == kGrid);  // the column's grid line
  }
  // The zero line lies one row above the band's middle.
  CHECK(canvas.Pixel(20, kYoff + 79) == kZeroLine);
  // Column 20 lies inside band 0's bar, so a black pixel here would mean that the zero line is too
  // thick or too high.
  CHECK(canvas.Pixel(20, kYoff + 78) != kZeroLine);
  CHECK(canvas.Pixel(200, kYoff + 12) == kGrid);
  // Nothing above the band: the buffer is transparent there.
  CHECK(canvas.AllOf(kWhite, 0, 0, 400, kYoff));
}

TEST_CASE("SetBands redraws only the graph; no repaint is asked") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimEqualizer graph(4100, nullptr, nullptr);
  graph.SetRect(0, 0, 400, 220);
  graph.SetMode(EQ_MODE_GRAPH);
  const int32_t rock[kBandCount] = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};
  graph.SetBands(rock);
  CHECK(graph.Tick() == 0);
  for (int32_t i = 0; i < kBandCount; ++i) CHECK(graph.GetBands()[i] == rock[i]);
  TestCanvas canvas(400, 220);
  graph.Paint(canvas.Graphics());
  // Row 36 is hidden by a grid line, so row 37 is read: image row 44 + 1 = 45.
  CHECK(canvas.Pixel(30, kYoff + 37) == Coded(130, 45, 26));  // +3 covers rows 36-77
  CHECK(TagOf(canvas.Pixel(30, kYoff + 35)) == 0x38);
}

TEST_CASE("after construction: preset mode, a sample curve, no rectangle") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimEqualizer eq(4109, nullptr, nullptr);
  CHECK(eq.GetMode() == EQ_MODE_PRESETS);
  const int32_t initial[kBandCount] = {-6, 0, -5, 0, -4, 0, -3, 0, -2, 0};
  for (int32_t i = 0; i < kBandCount; ++i) CHECK(eq.GetBands()[i] == initial[i]);
  CHECK(eq.GetHovered() == -1);
  CHECK(eq.GetSelected() == -1);
  CHECK(eq.GetPresets().size() == size_t(kCurveCount));
  TestCanvas canvas(100, 100);
  eq.Paint(canvas.Graphics());  // no rectangle: nothing
  CHECK(canvas.AllOf(kWhite, 0, 0, 100, 100));
  eq.SetBands(initial);  // before SetRect: no buffer to draw into, no harm
}

namespace {

// The dialog's graph: (220, 160) to (620, 380); its band starts at y = 220.
constexpr int32_t kGraphLeft = 220;
constexpr int32_t kGraphBandTop = 220;
// The middle of the band's 40-pixel column: band 3 gives 220 + 120 + 20 = 360.
int32_t BandX(int32_t band) { return kGraphLeft + band * 40 + 20; }
// The middle of the 12-row step that stands for a level: +6 gives y = 226, 0 gives 298 and -6
// gives 370.
int32_t LevelY(int32_t level) { return kGraphBandTop + (6 - level) * 12 + 6; }

// Copies the levels so that whole curves compare with ==; a later SetBands does not alter the
// copy.
std::vector<int32_t> Levels(const CAnimEqualizer &graph) {
  return std::vector<int32_t>(graph.GetBands(), graph.GetBands() + kBandCount);
}

}  // namespace

TEST_CASE("a drag on a band's column sets its level; the release notifies the edit once") {
  EqualizerFixture f(4100, 220, 160, 620, 380, EQ_MODE_GRAPH);
  std::vector<EqualizerFixture::Notification> &seen = f.seen;
  CAnimEqualizer &graph = f.widget;
  CAnimHitList &hits = f.hits;
  const std::vector<int32_t> flat(kBandCount, 0);

  struct Move {
    int32_t x, y;
    int32_t result;  // what the held move answers
  };
  struct Case {
    const char *name;
    int32_t band;                // pressed at its column's middle, at level 0's row
    std::vector<Move> moves;
    uint32_t code;               // what the release notifies
    std::vector<int32_t> levels;
  };
  const int32_t kHand = HS_RESULT_HAND;
  // Expected when the held move changed the level; a move that leaves it as it was answers the
  // hand alone.
  const int32_t kDrawn = HS_RESULT_HAND | HS_RESULT_REDRAW;
  // The release's code depends on the levels at press and release, not on whether they changed in
  // between: going up to +3 and back to 0 redraws twice yet ends in AN_EQCHANGED. Rows beyond the
  // band clamp to +6 or -6, and the column under the pointer stops mattering once a band is
  // pressed.
  const Case cases[] = {
      {"band 3 from 0 to +4", 3, {{BandX(3), LevelY(2), kDrawn}, {BandX(3), LevelY(4), kDrawn}},
       AN_EQEDITED, {0, 0, 0, 4, 0, 0, 0, 0, 0, 0}},
      {"past the top: +6", 0, {{BandX(0), kGraphBandTop - 50, kDrawn}},
       AN_EQEDITED, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"past the bottom: -6", 9, {{BandX(9), 900, kDrawn}},
       AN_EQEDITED, {0, 0, 0, 0, 0, 0, 0, 0, 0, -6}},
      {"sideways into another column: the pressed band follows the row", 5,
       {{BandX(8), LevelY(-2), kDrawn}, {BandX(1), LevelY(-2), kHand}},
       AN_EQEDITED, {0, 0, 0, 0, 0, -2, 0, 0, 0, 0}},
      {"moves within the row: no change, the click's re-send", 2,
       {{BandX(2) + 5, LevelY(0) + 3, kHand}}, AN_EQCHANGED, flat},
      {"up and back: the levels are as before, the click's re-send", 4,
       {{BandX(4), LevelY(3), kDrawn}, {BandX(4), LevelY(0), kDrawn}}, AN_EQCHANGED, flat},
      {"a press and a release without a move", 6, {}, AN_EQCHANGED, flat},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    // The cases share one graph, so levels and notifications are reset before each.
    graph.SetBands(flat.data());
    seen.clear();
    CHECK(hits.OnMove(BandX(c.band), LevelY(0)) == HS_RESULT_HAND);
    CHECK(hits.OnDown(BandX(c.band), LevelY(0)) == HS_RESULT_HOLD);
    for (const Move &m : c.moves) {
      CAPTURE(m.y);
      CHECK(hits.OnMove(m.x, m.y) == m.result);
    }
    CHECK(seen.empty());  // nothing before the release
    // Releases where the pointer already is, so that the release brings no new row. The 0 merely
    // fills the unused result.
    const Move last = c.moves.empty() ? Move{BandX(c.band), LevelY(0), 0} : c.moves.back();
    CHECK(hits.OnUp(last.x, last.y) == 1);
    REQUIRE(seen.size() == 1u);
    CHECK(seen[0].code == c.code);
    CHECK(seen[0].sender == &graph);
    CHECK(Levels(graph) == c.levels);
  }
  // Without a press, moves are hover queries that change nothing.
  seen.clear();
  graph.SetBands(flat.data());
  CHECK(hits.OnMove(BandX(3), LevelY(5)) == HS_RESULT_HAND);
  CHECK(hits.OnUp(BandX(3), LevelY(5)) == 0);
  CHECK(seen.empty());
  CHECK(Levels(graph) == flat);
}

TEST_CASE("a level beyond the scale shows at the end; a drag on another band keeps it") {
  EqualizerFixture f(4100, 0, 0, 400, 220, EQ_MODE_GRAPH);
  std::vector<EqualizerFixture::Notification> &seen = f.seen;
  CAnimEqualizer &graph = f.widget;
  CAnimHitList &hits = f.hits;
  // 16 and -20 lie outside -6 to 6. Painting must clamp them, but the stored values must survive.
  const int32_t stored[kBandCount] = {16, -20, 0, 0, 0, 0, 0, 0, 0, 0};
  const int32_t ends[kBandCount] = {6, -6, 0, 0, 0, 0, 0, 0, 0, 0};
  graph.SetBands(stored);
  TestCanvas beyond(400, 220);
  graph.Paint(beyond.Graphics());
  graph.SetBands(ends);
  TestCanvas atEnds(400, 220);
  graph.Paint(atEnds.Graphics());
  int32_t differing = 0;
  for (int32_t band = 0; band < 2; ++band)
    for (int32_t y = 0; y < 220; ++y)
      if (beyond.Pixel(band * 40 + 26, y) != atEnds.Pixel(band * 40 + 26, y)) ++differing;
  CHECK(differing == 0);

  graph.SetBands(stored);
  // x = 100 is in band 2 (80 to 119) and row 78 is in level 0's step (72 to 83). The move to row 6
  // falls in the step of +6.
  hits.OnDown(100, 60 + 78);
  hits.OnMove(100, 60 + 6);
  hits.OnUp(100, 60 + 6);
  REQUIRE(seen.size() == 1u);
  CHECK(seen[0].code == AN_EQEDITED);
  CHECK(Levels(graph) == std::vector<int32_t>{16, -20, 6, 0, 0, 0, 0, 0, 0, 0});
}
