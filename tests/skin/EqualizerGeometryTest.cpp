// tests/skin/EqualizerGeometryTest.cpp
// The equalizer's measures, preset cells and bar pieces as rules.
#include <doctest/doctest.h>
#include <initializer_list>
#include "skin/EqualizerGeometry.h"

// The 160-row band sits at the bottom of the widget, so yoff is the height less 160: 220 gives 60
// and 200 gives 40. Only yoff and H differ between the two cases.
TEST_CASE("the measures of the dialog's two equalizers") {
  struct Case {
    int32_t height;
    int32_t yoff;
  };
  for (Case c : {Case{220, 60}, Case{200, 40}}) {
    EqualizerMeasures mm = MeasureEqualizer(400, c.height, 160, 19);
    CHECK(mm.W == 400);
    CHECK(mm.H == c.height);
    CHECK(mm.B == 160);
    CHECK(mm.yoff == c.yoff);
    CHECK(mm.colW == 40);
    CHECK(mm.rowH == 12);
    CHECK(mm.rows == 5);
    CHECK(mm.m == 5);
  }
}

TEST_CASE("the bar piece of each level") {
  EqualizerMeasures mm = MeasureEqualizer(400, 220, 160, 19);
  struct Case {
    int32_t level;
    int32_t top;     // band rows, counted from yoff
    int32_t rows;
    int32_t source;  // first row of the bar image
  };
  // A level v above 0 starts at row 72 - 12v and ends at row 77: level 2 starts at 48 and has 30
  // rows. A level below 0 starts at row 78 and has 12|v| + 6 rows, so -5 has 66; -6 has two more,
  // 80 instead of 78.
  const Case cases[] = {
      {0, 72, 12, 74},   // the amber middle block
      {1, 60, 18, 68},   {2, 48, 30, 56},  {6, 0, 78, 8},  // up to row 77
      {-1, 78, 18, 80},  {-5, 78, 66, 80}, {-6, 78, 80, 80},  // -6 reaches image row 159
      {16, 0, 78, 8},    {-20, 78, 80, 80},  // drawn at the scale's ends
  };
  for (const Case &c : cases) {
    CAPTURE(c.level);
    // First, middle and last band: the last bar covers x = 364 to 395, still inside the 400
    // pixels.
    for (int32_t band : {0, 4, 9}) {
      BarPiece bar = GraphBar(band, c.level, mm, 160);
      CHECK(bar.x == band * 40 + 4);
      CHECK(bar.sx == 0);
      CHECK(bar.sw == 32);
      CHECK(bar.y == 60 + c.top);
      CHECK(bar.sh == c.rows);
      CHECK(bar.sy == c.source);
      // The piece must not read past the image's 160 rows; level -6 just fits, with 80 + 80.
      CHECK(bar.sy + bar.sh <= 160);
    }
  }
}

TEST_CASE("preset cells: columns of five rows, 30 pixels apart, 200 wide") {
  EqualizerMeasures mm = MeasureEqualizer(400, 200, 160, 19);
  struct Case {
    int32_t index;
    int32_t x;
    int32_t y;
  };
  // Indexes run down a column first. Index 7 is column 1, row 2: x = 200 + 5 and y = 40 + 5 + 2 *
  // 30 = 105.
  const Case cells[] = {{0, 5, 45}, {4, 5, 165}, {5, 205, 45}, {7, 205, 105}};
  for (const Case &c : cells) {
    PresetCellOrigin cell = PresetCell(c.index, mm);
    CHECK(cell.x == c.x);
    CHECK(cell.y == c.y);
  }
  struct Hit {
    int32_t dx;
    int32_t dy;
    int32_t cell;
  };
  // Here dx and dy count from the band's top-left corner, without yoff or the 5-pixel inset of the
  // origins above. {210, 100} is column 1, row 3, hence cell 8. Five rows fill 150 pixels, so rows
  // 150 to 159 belong to no cell.
  const Hit hits[] = {
      {0, 0, 0},      {199, 29, 0},   {0, 30, 1},    {10, 149, 4},  {200, 0, 5},
      {399, 149, 9},  {210, 100, 8},  {210, 130, 9}, {10, 150, -1}, {10, 159, -1},
      {400, 10, -1},  {-1, 10, -1},
  };
  for (const Hit &h : hits) {
    CAPTURE(h.dx);
    CAPTURE(h.dy);
    CHECK(PresetCellAt(h.dx, h.dy, mm) == h.cell);
  }
  // A widget narrower than two columns has one.
  EqualizerMeasures narrow = MeasureEqualizer(399, 200, 160, 19);
  // x = 200 lies within the 399 pixels, but a second column would need 400.
  CHECK(PresetCellAt(200, 10, narrow) == -1);
  CHECK(PresetCellAt(199, 10, narrow) == 0);
}

TEST_CASE("the graph's drag: the band of a column and the level of a row") {
  EqualizerMeasures mm = MeasureEqualizer(400, 220, 160, 19);
  struct Column {
    int32_t dx;
    int32_t band;
  };
  // A drag can leave the widget, so columns outside it go to the nearest band: -5 to band 0 and
  // 520 to band 9.
  const Column columns[] = {{-5, 0}, {0, 0}, {39, 0}, {40, 1}, {139, 3}, {360, 9}, {399, 9}, {520, 9}};
  for (const Column &c : columns) {
    CAPTURE(c.dx);
    CHECK(GraphBandAt(c.dx, mm) == c.band);
  }
  // The scale writes +6 in rows 0-11, 0 in rows 72-83, -6 in rows 144-155.
  struct Row {
    int32_t dy;
    int32_t level;
  };
  // Inside the scale the level is 6 - dy / 12 in whole numbers: row 35 gives 6 - 2 = 4. Rows 156
  // to 159 would give -7 and are held at -6.
  const Row rows[] = {{-100, 6}, {-1, 6}, {0, 6}, {11, 6}, {12, 5}, {24, 4}, {35, 4},
                      {71, 1},   {72, 0}, {83, 0}, {84, -1}, {143, -5}, {144, -6}, {159, -6},
                      {160, -6}, {900, -6}};
  for (const Row &r : rows) {
    CAPTURE(r.dy);
    CHECK(GraphLevelAt(r.dy, mm) == r.level);
  }
  // The row a level's bar ends in gives that level back.
  for (int32_t level = -6; level <= 6; ++level) {
    CAPTURE(level);
    // Aims at the middle of the level's 12 rows: level -6 gives 12 * 12 + 6 = 150.
    CHECK(GraphLevelAt((6 - level) * mm.rowH + mm.rowH / 2, mm) == level);
  }
  // The lowest int32_t is written as a subtraction because 2147483648 does not fit an int. It has
  // no positive counterpart, so a clamp that negated its input would overflow here.
  const int32_t clamps[][2] = {{7, 6}, {16, 6}, {-7, -6}, {-2147483647 - 1, -6}, {3, 3}};
  for (const auto &c : clamps) CHECK(ClampGraphLevel(c[0]) == c[1]);
}
