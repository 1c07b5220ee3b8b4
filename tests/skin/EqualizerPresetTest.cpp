// tests/skin/EqualizerPresetTest.cpp
// The preset list: its grid, the check mark, and the hit rules of both modes.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimHitList.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// The dialog's preset list: (220, 10) to (620, 210), 200 high, so the band
// and the hot spot start at y = 50.
constexpr int32_t kLeft = 220;
constexpr int32_t kTop = 10;
// The list's bottom edge less the band's height: 210 - 160 = 50.
constexpr int32_t kBandTop = 50;

// A canvas point at (dx, dy) from the hot spot's corner.
int32_t X(int32_t dx) { return kLeft + dx; }
int32_t Y(int32_t dy) { return kBandTop + dy; }

struct PresetListFixture : EqualizerFixture {
  PresetListFixture() : EqualizerFixture(4109, kLeft, kTop, 620, 210, EQ_MODE_PRESETS) {}
  CAnimEqualizer &list = widget;
};

// The levels a new list starts with; finding them again proves that a click loaded nothing.
const int32_t kInitial[kBandCount] = {-6, 0, -5, 0, -4, 0, -3, 0, -2, 0};

}  // namespace

TEST_CASE("the preset grid: nine check boxes in columns of five, names beside them") {
  PresetListFixture f;
  TestCanvas canvas(640, 220);
  f.list.Paint(canvas.Graphics());
  for (int32_t i = 0; i < 10; ++i) {
    CAPTURE(i);
    int32_t x = kLeft + 5 + (i / 5) * 200;
    int32_t y = kBandTop + 5 + (i % 5) * 30;
    if (i < kCurveCount) {
      CHECK(canvas.Pixel(x, y) == Coded(131, 0, 0));
      CHECK(canvas.Pixel(x + 18, y + 18) == Coded(131, 18, 18));
      CHECK(TagOf(canvas.Pixel(x - 1, y)) == 0x38);
      CHECK(TagOf(canvas.Pixel(x + 19, y + 19)) == 0x38);
      // The name starts at the box's right edge plus the inset.
      int32_t ink = 0;
      for (int32_t ty = y; ty < y + 20; ++ty)
        for (int32_t tx = x + 24; tx < x + 60; ++tx)
          if (TagOf(canvas.Pixel(tx, ty)) != 0x38) ++ink;
      CHECK(ink > 10);
      CHECK(TagOf(canvas.Pixel(x + 22, y + 8)) == 0x38);
    } else {
      CHECK(TagOf(canvas.Pixel(x, y)) == 0x38);  // cell 9 is empty
    }
  }
  CHECK(canvas.AllOf(kWhite, 0, 0, kLeft, 220));
  CHECK(canvas.AllOf(kWhite, kLeft, 0, 620, kBandTop));  // transparent above the band
  CHECK(f.list.HotSpot().top == kBandTop);
  CHECK(f.list.HotSpot().bottom == 210);
  CHECK(f.list.HotSpot().mask == 0xFFFFFFFF);
}

TEST_CASE("a click on a hovered preset loads its levels, checks it and notifies") {
  PresetListFixture f;
  // 210 / 200 gives column 1 and 40 / 30 gives row 1, so the cell is 5 + 1 = 6. The move has to
  // come first, because a press acts on the hovered cell.
  CHECK(f.hits.OnMove(X(210), Y(40)) == 2);  // cell 6, "Flat"
  CHECK(f.list.GetHovered() == 6);
  CHECK(f.hits.OnDown(X(210), Y(40)) == 1);
  CHECK(f.list.GetSelected() == 6);
  const int32_t flat[kBandCount] = {};
  CHECK(f.SameBands(flat));
  REQUIRE(f.seen.size() == 1);
  CHECK(f.seen[0].code == AN_EQCHANGED);
  CHECK(f.seen[0].sender == &f.list);

  TestCanvas canvas(640, 220);
  f.list.Paint(canvas.Graphics());
  int32_t x = kLeft + 5 + 200;
  int32_t y = kBandTop + 5 + 30;
  CHECK(canvas.Pixel(x, y) == Coded(132, 0, 0));  // the check mark, over the box
  CHECK(canvas.Pixel(x + 18, y + 18) == Coded(132, 18, 18));
  CHECK(canvas.Pixel(x, y + 30) == Coded(131, 0, 0));  // the others stay unchecked
  CHECK(canvas.Pixel(kLeft + 5, kBandTop + 5) == Coded(131, 0, 0));

  // Another preset moves the mark; "Dance" is cell 3.
  f.hits.OnMove(X(10), Y(95));
  // 95 / 30 gives row 3 of column 0.
  f.hits.OnDown(X(10), Y(95));
  const int32_t dance[kBandCount] = {2, 4, 2, 0, 1, 2, 3, 2, 1, 0};
  CHECK(f.SameBands(dance));
  CHECK(f.list.GetSelected() == 3);
  // A fresh canvas is needed, as the first one still holds the picture with the old mark.
  TestCanvas again(640, 220);
  f.list.Paint(again.Graphics());
  CHECK(again.Pixel(kLeft + 5, kBandTop + 5 + 90) == Coded(132, 0, 0));
  // `x` and `y` still point at cell 6, whose box is plain again: one preset at most is checked.
  CHECK(again.Pixel(x, y) == Coded(131, 0, 0));
}

TEST_CASE("cell 9 gives no hand, and a click there changes nothing but notifies") {
  PresetListFixture f;
  CHECK(f.hits.OnMove(X(210), Y(130)) == 0);
  CHECK(f.list.GetHovered() == 9);
  CHECK(f.hits.OnDown(X(210), Y(130)) == 1);
  CHECK(f.SameBands(kInitial));
  CHECK(f.list.GetSelected() == -1);
  REQUIRE(f.seen.size() == 1);
  CHECK(f.seen[0].code == AN_EQCHANGED);
}

TEST_CASE("cell 8, Custom, loads the own curve as a preset loads its levels") {
  const int32_t flat[kBandCount] = {};
  const int32_t own[kBandCount] = {1, 2, 3, 4, 5, 6, -6, 16, 0, -1};
  struct Case {
    const char *name;
    const int32_t *given;  // null: none given, the flat curve
    const int32_t *loaded;
  };
  const Case cases[] = {{"no own curve given", nullptr, flat}, {"an own curve", own, own}};
  for (const Case &c : cases) {
    CAPTURE(c.name);
    PresetListFixture f;
    if (c.given != nullptr) f.list.SetCurveLevels(kOwnCurvePosition, c.given);
    CHECK(f.hits.OnMove(X(210), Y(100)) == 2);
    CHECK(f.list.GetHovered() == kOwnCurvePosition);
    CHECK(f.hits.OnDown(X(210), Y(100)) == 1);
    CHECK(f.SameBands(c.loaded));
    CHECK(f.list.GetSelected() == kOwnCurvePosition);
    REQUIRE(f.seen.size() == 1);
    CHECK(f.seen[0].code == AN_EQCHANGED);
    CHECK(f.list.GetPresets()[kOwnCurvePosition].name == TheLabelTable.GetLabel(LBL_CUSTOM));

    // Its check mark is drawn over its box, as any preset's.
    TestCanvas canvas(640, 220);
    f.list.Paint(canvas.Graphics());
    CHECK(canvas.Pixel(kLeft + 5 + 200, kBandTop + 5 + 90) == Coded(132, 0, 0));
  }
  // Marked without a pick (after an edit), and the levels stay.
  PresetListFixture f;
  f.list.SelectCurve(kOwnCurvePosition);
  CHECK(f.list.GetSelected() == kOwnCurvePosition);
  CHECK(f.SameBands(kInitial));
  f.list.SelectCurve(kCurveCount);  // no such cell: the mark stays
  CHECK(f.list.GetSelected() == kOwnCurvePosition);
  CHECK(f.seen.empty());
}

TEST_CASE("the strip under the fifth row keeps the hovered preset; a click acts on it") {
  for (int32_t dy : {150, 155, 159}) {
    CAPTURE(dy);
    PresetListFixture f;
    CHECK(f.hits.OnMove(X(10), Y(65)) == 2);  // cell 2, "Rock"
    // A move that finds no cell answers 0 but leaves the hovered cell as it was, so the press
    // below still loads cell 2.
    CHECK(f.hits.OnMove(X(10), Y(dy)) == 0);
    CHECK(f.list.GetHovered() == 2);
    CHECK(f.hits.OnDown(X(10), Y(dy)) == 1);
    const int32_t rock[kBandCount] = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};
    CHECK(f.SameBands(rock));
    CHECK(f.list.GetSelected() == 2);
    CHECK(f.seen.size() == 1);
  }
}

TEST_CASE("a click before any hover has found a cell sends nothing") {
  PresetListFixture f;
  CHECK(f.hits.OnMove(X(10), Y(155)) == 0);  // under the grid: no cell found
  // This point lies over cell 0, yet nothing is loaded: a press goes by the hovered cell, still -1
  // here, and not by its own position.
  CHECK(f.hits.OnDown(X(10), Y(20)) == 1);    // the press is taken all the same
  CHECK(f.seen.empty());
  CHECK(f.SameBands(kInitial));
  CHECK(f.list.GetSelected() == -1);
}

TEST_CASE("only the bottom band reacts; its right and bottom edges are outside") {
  PresetListFixture f;
  struct Case {
    int32_t x;
    int32_t y;
    int32_t hover;
  };
  // A `hover` of 2 means a preset lies under the point. The right edge 400 and the bottom edge 160
  // are exclusive, so column 399 still hits cell 5 and column 400 misses.
  const Case cases[] = {
      {X(10), kBandTop - 1, 0},  // the rows above the band
      {X(10), kTop, 0},
      {X(10), kBandTop, 2},
      {X(399), Y(0), 2},         // cell 5
      {X(400), Y(0), 0},         // right edge
      {X(10), Y(160), 0},        // bottom edge
      {kLeft - 1, Y(0), 0},
  };
  for (const Case &c : cases) {
    CAPTURE(c.x);
    CAPTURE(c.y);
    CHECK(f.hits.OnMove(c.x, c.y) == c.hover);
  }
  // Outside the hot spot the press answers 0, unlike a press inside the band, which is taken even
  // when it has no effect.
  CHECK(f.hits.OnDown(X(10), kBandTop - 1) == 0);
  CHECK(f.hits.OnUp(X(10), Y(10)) == 0);  // a release changes nothing
  CHECK(f.seen.empty());
}

TEST_CASE("SetMode(1) forgets the hovered cell and keeps the selection") {
  PresetListFixture f;
  f.hits.OnMove(X(10), Y(10));
  f.hits.OnDown(X(10), Y(10));
  CHECK(f.list.GetSelected() == 0);
  f.hits.OnMove(X(10), Y(40));
  CHECK(f.list.GetHovered() == 1);
  // The list is already in this mode, so the call changes no mode and still clears the hovered
  // cell.
  f.list.SetMode(EQ_MODE_PRESETS);
  CHECK(f.list.GetHovered() == -1);
  CHECK(f.list.GetSelected() == 0);
  // Without a new move the press at the same point has no cell to act on, so the count stays at
  // the one notification from the first click.
  f.hits.OnDown(X(10), Y(40));  // hovered -1: nothing
  CHECK(f.seen.size() == 1);
  CHECK(f.list.GetSelected() == 0);
}

TEST_CASE("in graph mode every click in the band notifies with unchanged levels") {
  PresetListFixture f;
  f.list.SetMode(EQ_MODE_GRAPH);
  const int32_t levels[kBandCount] = {1, 2, 3, 4, 5, 6, -1, -2, -3, -4};
  f.list.SetBands(levels);
  for (int32_t dy : {0, 100, 155}) {
    CHECK(f.hits.OnMove(X(300), Y(dy)) == 2);
    // The press holds the pointer; the release without a move is the click.
    CHECK(f.hits.OnDown(X(300), Y(dy)) == HS_RESULT_HOLD);
    CHECK(f.hits.OnUp(X(300), Y(dy)) == 1);
  }
  CHECK(f.seen.size() == 3);
  CHECK(f.SameBands(levels));
  CHECK(f.list.GetSelected() == -1);

  // A mode that is neither: no hand, no picture; a click still notifies.
  f.list.SetMode(7);
  CHECK(f.hits.OnMove(X(10), Y(10)) == 0);
  CHECK(f.hits.OnDown(X(10), Y(10)) == 1);
  CHECK(f.seen.size() == 4);
  CHECK(f.SameBands(levels));
  TestCanvas canvas(640, 220);
  f.list.Paint(canvas.Graphics());
  CHECK(canvas.AllOf(kWhite, 0, 0, 640, 220));
}
