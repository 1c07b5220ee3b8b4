// tests/skin/EmblemTest.cpp
// CAnimImage: the frame clock and the frame drawn.
#include <doctest/doctest.h>
#include <initializer_list>
#include "skin/CAnimImage.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// The coded image's tag at the emblem's top-left corner, or 0 when nothing is drawn there.
uint32_t DrawnTag(CAnimImage &emblem, int32_t x, int32_t y) {
  TestCanvas canvas(120, 120);
  emblem.Paint(canvas.Graphics());
  uint32_t pixel = canvas.Pixel(x, y);
  return pixel == kWhite ? 0 : TagOf(pixel);
}

}  // namespace

TEST_CASE("the emblem shows frames 142 and 144 by default, one per period") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimImage emblem(4098, nullptr, nullptr);
  CHECK(emblem.GetFrameCount() == 2);
  CHECK(emblem.GetPeriod() == 300);
  CHECK(DrawnTag(emblem, 0, 0) == CodedTag(142));

  // The dialog's set-up: count 0 keeps the frames, period 200 at (20, h - 100).
  emblem.SetAnimation(nullptr, 0, 200, 20, 30);
  CHECK(emblem.GetFrameCount() == 2);
  CHECK(emblem.GetPeriod() == 200);
  CHECK(DrawnTag(emblem, 20, 30) == CodedTag(142));
  CHECK(DrawnTag(emblem, 19, 30) == 0);

  // 200 ms per tick against a 200 ms period: the frame changes every second tick.
  const int32_t frames[] = {0, 1, 1, 0, 0, 1, 1, 0};
  for (int32_t tick = 0; tick < 8; ++tick) {
    CAPTURE(tick);
    CHECK(emblem.Tick() == 1);  // always asks for a repaint
    CHECK(emblem.GetFrame() == frames[tick]);
  }
  CHECK(DrawnTag(emblem, 20, 30) == CodedTag(142));
  emblem.Tick();
  emblem.Tick();
  CHECK(DrawnTag(emblem, 20, 30) == CodedTag(144));
}

TEST_CASE("SetAnimation takes a new table and count, up to four frames") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  Gdiplus::GpImage *table[] = {FindSkinImage(143), FindSkinImage(129), FindSkinImage(142),
                               FindSkinImage(144), FindSkinImage(139)};
  CAnimImage emblem(1, nullptr, nullptr);
  emblem.Tick();  // leaves the elapsed counter at 200
  emblem.SetAnimation(table, 3, 300, 0, 0);
  CHECK(emblem.GetFrameCount() == 3);
  CHECK(emblem.GetFrame() == 0);
  CHECK(emblem.GetElapsed() == 200);  // not reset
  CHECK(DrawnTag(emblem, 0, 0) == CodedTag(143));
  emblem.Tick();  // 400 > 300
  CHECK(DrawnTag(emblem, 0, 0) == CodedTag(129));
  emblem.Tick();
  emblem.Tick();
  CHECK(DrawnTag(emblem, 0, 0) == CodedTag(142));
  emblem.Tick();
  emblem.Tick();
  CHECK(emblem.GetFrame() == 0);  // wraps after count - 1

  emblem.SetAnimation(table, 5, 300, 0, 0);
  CHECK(emblem.GetFrameCount() == 4);  // never more than the table holds
}
