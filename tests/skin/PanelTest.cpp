// tests/skin/PanelTest.cpp
// The side panel's slicing, as a rule and as pixels on a canvas.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimPanel.h"
#include "skin/PanelSlicing.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// The image row (or column) the slicing puts at `offset` of a strip of
// `length` pixels: the cap, 20-pixel middles, and the image's last
// (length - start of the tail) rows at the end.
int32_t ExpectedSource(int32_t offset, int32_t length, int32_t tailStart) {
  if (offset < 15) return offset;
  if (offset < tailStart) return 15 + (offset - 15) % 20;
  return 50 - (length - tailStart) + (offset - tailStart);
}

}  // namespace

TEST_CASE("SlicePanel cuts lengths into cap, middles and tail") {
  struct Case {
    int32_t length;
    int32_t middles;
    PanelSlice last;
  };
  const Case cases[] = {
      {400, 18, {375, 25, 25}},  // the last 25 rows of the image, rows 25-49
      {430, 19, {395, 15, 35}},  // a 35-row tail, rows 15-49
      {50, 0, {15, 15, 35}},
      {51, 1, {35, 34, 16}},
      {16, 0, {15, 49, 1}},
      {15, 0, {0, 0, 15}},       // the cap alone
      {10, 0, {0, 0, 10}},       // the cap cut to the rectangle
  };
  for (const Case &c : cases) {
    CAPTURE(c.length);
    std::vector<PanelSlice> slices = SlicePanel(c.length);
    REQUIRE(!slices.empty());
    CHECK(slices.front().offset == 0);
    CHECK(slices.front().source == 0);
    int32_t middles = 0;
    int32_t covered = 0;
    for (const PanelSlice &s : slices) {
      CHECK(s.offset == covered);
      covered += s.length;
      if (s.source == 15 && s.length == 20) ++middles;
    }
    CHECK(covered == c.length);  // ends exactly at the rectangle's end
    CHECK(middles == c.middles);
    CHECK(slices.back().offset == c.last.offset);
    CHECK(slices.back().source == c.last.source);
    CHECK(slices.back().length == c.last.length);
  }
  CHECK(SlicePanel(0).empty());
  CHECK(SlicePanel(-5).empty());
}

TEST_CASE("a panel strip is sliced from the strip image, down to its bottom") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  struct Case {
    int32_t height;
    int32_t tailStart;
  };
  for (Case c : {Case{400, 375}, Case{430, 395}}) {
    CAPTURE(c.height);
    CAnimPanel panel(4097, nullptr, nullptr);
    panel.SetStripRect(10, 5, 200, c.height);  // default image: 139, 200 × 50
    TestCanvas canvas(230, c.height + 20);
    panel.Paint(canvas.Graphics());
    int32_t wrong = 0;
    for (int32_t y = 0; y < c.height; ++y) {
      int32_t row = ExpectedSource(y, c.height, c.tailStart);
      for (int32_t column : {0, 117, 199})
        if (canvas.Pixel(10 + column, 5 + y) != Coded(139, row, column)) ++wrong;
    }
    CHECK(wrong == 0);
    CHECK(canvas.Pixel(10, 5 + c.height - 1) == Coded(139, 49, 0));
    // Nothing outside the rectangle: the image is drawn at its own width.
    CHECK(canvas.AllOf(kWhite, 0, 5 + c.height, 230, c.height + 20));
    CHECK(canvas.AllOf(kWhite, 0, 0, 230, 5));
    CHECK(canvas.AllOf(kWhite, 210, 0, 230, c.height + 20));
    CHECK(canvas.AllOf(kWhite, 0, 0, 10, c.height + 20));
  }
}

TEST_CASE("a panel band is sliced sideways, its bottom on the rectangle's bottom") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimPanel panel(1, nullptr, nullptr);
  panel.SetBandRect(3, 0, 120, 100);  // default image: 137, 50 × 60
  TestCanvas canvas(130, 110);
  panel.Paint(canvas.Graphics());
  int32_t wrong = 0;
  for (int32_t x = 0; x < 120; ++x) {
    int32_t column = ExpectedSource(x, 120, 95);
    for (int32_t row : {0, 31, 59})
      if (canvas.Pixel(3 + x, 40 + row) != Coded(137, row, column)) ++wrong;
  }
  CHECK(wrong == 0);
  CHECK(canvas.AllOf(kWhite, 0, 0, 130, 40));     // above the image's top
  CHECK(canvas.AllOf(kWhite, 123, 0, 130, 110));  // right of the rectangle
  CHECK(canvas.AllOf(kWhite, 0, 100, 130, 110));  // below the rectangle
}

TEST_CASE("strip first, then band; a given image replaces the default") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimPanel panel(1, nullptr, nullptr);
  panel.SetStripRect(0, 0, 200, 100);
  panel.SetBandRect(0, 0, 50, 100, FindSkinImage(138));  // 50 × 160: drawn from y = -60
  TestCanvas canvas(210, 110);
  panel.Paint(canvas.Graphics());
  CHECK(canvas.Pixel(10, 10) == Coded(138, 70, 10));  // the band lies over the strip
  CHECK(canvas.Pixel(60, 10) == Coded(139, 10, 60));
}

TEST_CASE("a panel rectangle without width or height draws nothing") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  struct Case {
    int32_t width;
    int32_t height;
  };
  for (Case c : {Case{0, 100}, Case{100, 0}, Case{-20, 100}, Case{100, -1}}) {
    CAPTURE(c.width);
    CAPTURE(c.height);
    CAnimPanel panel(1, nullptr, nullptr);
    panel.SetStripRect(5, 5, c.width, c.height, FindSkinImage(139));
    panel.SetBandRect(5, 5, c.width, c.height, FindSkinImage(137));
    TestCanvas canvas(120, 120);
    panel.Paint(canvas.Graphics());
    CHECK(canvas.AllOf(kWhite, 0, 0, 120, 120));
  }
}
