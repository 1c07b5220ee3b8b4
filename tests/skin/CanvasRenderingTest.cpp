// tests/skin/CanvasRenderingTest.cpp
// One tick over the widget list, and frames painted off-screen.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimPanel.h"
#include "skin/CAnimToggle.h"
#include "skin/CanvasRendering.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// A widget that answers its ticks with a fixed value, counts them, and
// paints a filled rectangle of its colour.
class ProbeItem : public CAnimItem {
 public:
  // The id is 1 and both the callback and its context are null, so a probe notifies nobody. Only
  // `x` sets where its 20 by 20 square lies, which lets two probes overlap by a chosen number of
  // columns.
  ProbeItem(int32_t answer, uint32_t argb, int32_t x)
      : CAnimItem(1, nullptr, nullptr), answer_(answer), argb_(argb), x_(x) {}
  int32_t Tick() override {
    ++ticks;
    return answer_;
  }
  void Paint(Gdiplus::GpGraphics *graphics) override {
    // The count goes up before the brush is made, so it counts calls even when GDI+ gives no
    // brush.
    ++paints;
    GpSolidFillOwner brush;
    if (gp::GdipCreateSolidFill(argb_, brush.Receive()) == Gdiplus::Ok)
      gp::GdipFillRectangleI(graphics, brush.Get(), x_, 0, 20, 20);
  }
  int32_t ticks = 0;
  int32_t paints = 0;

 private:
  int32_t answer_;
  uint32_t argb_;
  int32_t x_;
};

}  // namespace

TEST_CASE("a tick reaches every widget; a repaint is asked when any widget asks") {
  struct Case {
    int32_t a, b, c;
    bool repaint;
  };
  // The last row shows that a repaint is asked for by a non-zero answer, not just a positive one.
  // In {0, 0, 5} only the last widget asks, so its answer must not be lost behind the two zeros.
  const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 0, 5, true}, {1, 1, 0, true},
                        {-1, 0, 0, true}};
  for (const Case &c : cases) {
    ProbeItem a(c.a, 0, 0), b(c.b, 0, 0), d(c.c, 0, 0);
    std::vector<CAnimItem *> items = {&a, &b, &d};
    CHECK(TickAnimItems(items) == c.repaint);
    // Each count must be exactly 1 even when the first widget already asked. A loop that stopped
    // at the first non-zero answer would leave the later widgets without their tick and their
    // clocks behind.
    CHECK(a.ticks == 1);
    CHECK(b.ticks == 1);
    CHECK(d.ticks == 1);
  }
  CHECK_FALSE(TickAnimItems({}));
}

TEST_CASE("the base widget's tick counts 100 ms up to 30000 and asks for nothing") {
  CAnimItem item(0x1005, nullptr, nullptr);
  CHECK(item.GetId() == 0x1005);
  // 300 ticks of 100 ms give 30000, which still stands. The next tick makes 30100, goes past the
  // limit and sets the counter back to 0.
  for (int32_t i = 0; i < 300; ++i) CHECK(item.Tick() == 0);
  CHECK(item.GetElapsed() == 30000);
  item.Tick();
  CHECK(item.GetElapsed() == 0);  // exceeded 30000
}

TEST_CASE("a frame is white with the widgets painted over it in list order") {
  GdiplusScope gdiplus;
  ProbeItem red(0, 0xFFFF0000, 0);
  ProbeItem green(0, 0xFF00FF00, 10);
  std::vector<CAnimItem *> items = {&red, &green};
  // Red covers columns 0-19 and green 10-29, both in rows 0-19. So (5, 5) lies on red alone, (15,
  // 5) on both, and (40, 25) outside both, where the white ground shows.
  GpBitmapOwner frame = RenderAnimItems(items, 64, 32);
  REQUIRE(frame);
  Gdiplus::PixelFormat format = 0;
  gp::GdipGetImagePixelFormat(frame.Get(), &format);
  CHECK(format == PixelFormat32bppARGB);
  Gdiplus::ARGB pixel = 0;
  gp::GdipBitmapGetPixel(frame.Get(), 5, 5, &pixel);
  CHECK(pixel == 0xFFFF0000);
  gp::GdipBitmapGetPixel(frame.Get(), 15, 5, &pixel);
  CHECK(pixel == 0xFF00FF00);  // the later widget lies over the earlier one
  gp::GdipBitmapGetPixel(frame.Get(), 40, 25, &pixel);
  CHECK(pixel == 0xFFFFFFFF);
  CHECK(red.paints == 1);
  CHECK(green.paints == 1);
  // A width of 0 gives an empty owner, so a caller has to test the result before using the frame.
  CHECK_FALSE(RenderAnimItems(items, 0, 32));
}

TEST_CASE("frame after frame, the widgets give the pixels they give drawn straight onto a bitmap") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimPanel panel(0x1001, nullptr, nullptr);
  panel.SetStripRect(0, 0, 300, 220);
  panel.SetBandRect(40, 150, 180, 60);
  CAnimImage emblem(0x1002, nullptr, nullptr);
  // A null table with count 0 keeps the emblem's default frames and sets just the period and the
  // place.
  emblem.SetAnimation(nullptr, 0, 200, 20, 120);
  CAnimToggle toggle(0x1003, nullptr, nullptr);
  toggle.Place(30, 40);
  CAnimLabel label(0x1005, nullptr, nullptr);
  label.SetText(56, 46, L"Boost Volume", L"Arial Black", 12, 0xFFFFFFFF);
  CAnimEqualizer list(0x100D, nullptr, nullptr);
  list.SetRect(100, 10, 300, 210);
  std::vector<CAnimItem *> items = {&panel, &emblem, &toggle, &label, &list};

  // Six rounds let the emblem show both of its frames before and after the toggle flips. Pixels
  // left over from an earlier round would show up as differences.
  for (int frame = 0; frame < 6; ++frame) {
    CAPTURE(frame);
    if (frame == 3) toggle.Flip();                         // another plate under the caption
    if (frame == 4) label.SetText(60, 46, L"Virtual 3D", L"Arial Black", 12, 0xFF000000);
    // One tick serves both drawings of the round. Ticking between them could move the emblem to
    // its other frame, and the comparison would fail for that reason alone.
    TickAnimItems(items);                                  // the emblem's frames in turn
    TestCanvas straight(320, 220);
    for (CAnimItem *item : items) item->Paint(straight.Graphics());
    GpBitmapOwner painted = RenderAnimItems(items, 320, 220);
    REQUIRE(painted);
    // Differences are counted over all 70400 pixels and checked once, so a failure gives one
    // message per frame.
    long differing = 0;
    for (int32_t y = 0; y < 220; ++y)
      for (int32_t x = 0; x < 320; ++x) {
        Gdiplus::ARGB argb = 0;
        gp::GdipBitmapGetPixel(painted.Get(), x, y, &argb);
        if (argb != straight.Pixel(x, y)) ++differing;
      }
    CHECK(differing == 0);
  }
}
