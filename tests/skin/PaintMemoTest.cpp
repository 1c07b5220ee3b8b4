// tests/skin/PaintMemoTest.cpp
// A widget's paint memo on real GDI+ bitmaps: on a frame, a paint over the
// same pixels with the same key writes exactly what drawing gave without
// drawing; anything else draws. Failed drawings are not kept, a drawing that
// strays outside its region ends the memo, and on any other surface every
// paint draws.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "skin/FrameTarget.h"
#include "skin/PaintMemo.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

constexpr int32_t kW = 64;
constexpr int32_t kH = 40;

// A blended fill (half-transparent red) of (10, 8)-(30, 20): what a widget's
// drawing does to the pixels under it; counts its calls.
struct Painter {
  // Tells a drawn paint from a replayed one: it grows only when the memo calls the drawing.
  int draws = 0;
  // What the drawing reports to the memo. The fill is made either way.
  bool succeed = true;
  int32_t strayBy = 0;  // pixels the fill reaches past the region it claims
  // Half transparent, so the result depends on the pixels beneath, and a replay over different
  // ones would show.
  uint32_t argb = 0x80FF0000;

  // The key holds only the number passed in. Colour and stray width are not part of it, so a test
  // that changes the colour between paints must change the key as well.
  void Paint(PaintMemo &memo, Gdiplus::GpGraphics *graphics, intptr_t key = 1) {
    PaintKey k;
    k.Add(key);
    memo.Paint(graphics, k, [] { return PaintRegion{10, 8, 30, 20}; }, [&] {
      ++draws;
      GpSolidFillOwner brush;
      gp::GdipCreateSolidFill(argb, brush.Receive());
      // With strayBy 0 the fill ends at x = 30, the region's edge. With 3 it is 23 wide and also
      // covers columns 30 to 32.
      gp::GdipFillRectangleI(graphics, brush.Get(), 10, 8, 20 + strayBy, 12);
      return succeed;
    });
  }
};

// Every pixel of the canvas.
std::vector<uint32_t> PixelsOf(TestCanvas &canvas) {
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

}  // namespace

TEST_CASE("on a frame, a paint over the same pixels gets what drawing gave, without drawing") {
  GdiplusScope gdiplus;
  PaintMemo memo(1);
  Painter painter;
  TestCanvas drawnOn(kW, kH);
  {
    // The canvas counts as a frame only while this object lives, so the block ends it before the
    // pixels are read.
    FrameTarget frame(drawnOn.Graphics(), drawnOn.Bitmap(), kW, kH);
    painter.Paint(memo, drawnOn.Graphics());
  }
  CHECK(painter.draws == 1);
  CHECK(memo.Entries() == 1);
  const uint32_t blended = drawnOn.Pixel(15, 10);
  // Shows that the fill left a mark, so the comparison further down is not between two blank
  // canvases.
  CHECK(blended != kWhite);

  TestCanvas replayed(kW, kH);
  {
    FrameTarget frame(replayed.Graphics(), replayed.Bitmap(), kW, kH);
    painter.Paint(memo, replayed.Graphics());
  }
  CHECK(painter.draws == 1);
  // The count is still 1, so these pixels were written from the memo.
  CHECK(PixelsOf(replayed) == PixelsOf(drawnOn));
}

TEST_CASE("other pixels under the region, another key or another frame size: the widget draws") {
  GdiplusScope gdiplus;
  struct Case {
    const char *name;
    intptr_t key;
    int32_t width;
    int32_t changedX, changedY;  // a pixel made different before the paint; -1: none
    bool draws;
  };
  // The region's right and bottom edges are exclusive: (29, 19) is its last pixel, and (9, 8) lies
  // one column to its left. A change counts only inside the region, but the frame's size counts as
  // a whole.
  const Case cases[] = {
      {"the same: written", 1, kW, -1, -1, false},
      {"a pixel outside the region differs: written", 1, kW, 40, 30, false},
      {"a pixel in the margin around the region differs: written", 1, kW, 9, 8, false},
      {"the region's corner pixel differs", 1, kW, 10, 8, true},
      {"the region's last pixel differs", 1, kW, 29, 19, true},
      {"another key", 2, kW, -1, -1, true},
      {"a wider frame", 1, kW + 1, -1, -1, true},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    PaintMemo memo(1);
    Painter painter;
    TestCanvas first(kW, kH);
    {
      FrameTarget frame(first.Graphics(), first.Bitmap(), kW, kH);
      painter.Paint(memo, first.Graphics());
    }
    TestCanvas second(c.width, kH);
    if (c.changedX >= 0) {
      GpSolidFillOwner grey;
      gp::GdipCreateSolidFill(0xFF808080, grey.Receive());
      gp::GdipFillRectangleI(second.Graphics(), grey.Get(), c.changedX, c.changedY, 1, 1);
    }
    // What drawing gives on those pixels.
    TestCanvas expected(c.width, kH);
    if (c.changedX >= 0) {
      GpSolidFillOwner grey;
      gp::GdipCreateSolidFill(0xFF808080, grey.Receive());
      gp::GdipFillRectangleI(expected.Graphics(), grey.Get(), c.changedX, c.changedY, 1, 1);
    }
    Painter reference;
    PaintMemo none(1);
    // No FrameTarget names this canvas, so the paint goes straight to drawing and gives an
    // independent reference.
    reference.Paint(none, expected.Graphics());
    {
      FrameTarget frame(second.Graphics(), second.Bitmap(), c.width, kH);
      painter.Paint(memo, second.Graphics(), c.key);
    }
    // The first frame accounts for one drawing, so 2 means drawn again and 1 means replayed.
    CHECK(painter.draws == (c.draws ? 2 : 1));
    // Checked for replays too: a grey pixel outside the region must survive the writing.
    CHECK(PixelsOf(second) == PixelsOf(expected));
  }
}

TEST_CASE("on a surface that is no frame, every paint draws and nothing is kept") {
  GdiplusScope gdiplus;
  PaintMemo memo(2);
  Painter painter;
  TestCanvas canvas(kW, kH);
  TestCanvas other(kW, kH);
  painter.Paint(memo, canvas.Graphics());
  {
    // A frame is being painted, but not on this surface.
    FrameTarget frame(other.Graphics(), other.Bitmap(), kW, kH);
    // The lookup goes by surface. That some frame is alive does not make this canvas one.
    CHECK(FrameTarget::Of(canvas.Graphics()) == nullptr);
    CHECK(FrameTarget::Of(other.Graphics()) == &frame);
    painter.Paint(memo, canvas.Graphics());
  }
  CHECK(FrameTarget::Of(other.Graphics()) == nullptr);
  CHECK(painter.draws == 2);
  CHECK(memo.Entries() == 0);
}

TEST_CASE("a frame named inside another: the inner one while it lives, then the outer again") {
  GdiplusScope gdiplus;
  TestCanvas outer(kW, kH);
  TestCanvas inner(kW, kH);
  FrameTarget outerFrame(outer.Graphics(), outer.Bitmap(), kW, kH);
  {
    FrameTarget innerFrame(inner.Graphics(), inner.Bitmap(), kW, kH);
    CHECK(FrameTarget::Of(inner.Graphics()) == &innerFrame);
    // The inner frame does not hide the outer one; each is found by its own surface.
    CHECK(FrameTarget::Of(outer.Graphics()) == &outerFrame);
  }
  CHECK(FrameTarget::Of(inner.Graphics()) == nullptr);
  CHECK(FrameTarget::Of(outer.Graphics()) == &outerFrame);
  CHECK(FrameTarget::Of(nullptr) == nullptr);
  CHECK(outerFrame.DpiX() > 0.0f);
}

TEST_CASE("a drawing that failed is not kept: the next paint draws again") {
  GdiplusScope gdiplus;
  PaintMemo memo(1);
  Painter painter;
  painter.succeed = false;
  for (int i = 0; i < 2; ++i) {
    TestCanvas canvas(kW, kH);
    // Declared after the canvas, so it ends before the bitmap it names.
    FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
    painter.Paint(memo, canvas.Graphics());
  }
  CHECK(painter.draws == 2);
  CHECK(memo.Entries() == 0);
  painter.succeed = true;
  for (int i = 0; i < 2; ++i) {
    TestCanvas canvas(kW, kH);
    FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
    painter.Paint(memo, canvas.Graphics());
  }
  // Two failed drawings plus one that succeeds and is kept; the last paint is replayed.
  CHECK(painter.draws == 3);
}

TEST_CASE("a drawing that strays outside its region ends the memo: from then on it draws") {
  GdiplusScope gdiplus;
  PaintMemo memo(1);
  Painter painter;
  painter.strayBy = 3;
  for (int i = 0; i < 3; ++i) {
    TestCanvas canvas(kW, kH);
    FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
    painter.Paint(memo, canvas.Graphics());
    // Column 31 lies outside the region but inside the widened fill. A replay of the region alone
    // would leave it white.
    CHECK(canvas.Pixel(31, 10) != kWhite);  // drawn, stray pixels and all
  }
  CHECK(memo.GaveUp());
  CHECK(painter.draws == 3);
  CHECK(memo.Entries() == 0);
}

TEST_CASE("a full memo gives the place of the entry used longest ago") {
  GdiplusScope gdiplus;
  struct Case {
    const char *name;
    std::vector<intptr_t> keys;
    int draws;
  };
  // In the second case 1 and 2 are drawn, 1 is replayed and so becomes the more recent, 3 is drawn
  // in place of 2, 1 is replayed and 2 is drawn again: 4 drawings. With three keys in turn, the
  // one needed next has always just been pushed out, so all 6 paints draw.
  const Case cases[] = {
      {"two states in turn, room for two", {1, 2, 1, 2, 1, 2}, 2},
      {"a third state pushes out the one used longest ago", {1, 2, 1, 3, 1, 2}, 4},
      {"three states in turn, room for two", {1, 2, 3, 1, 2, 3}, 6},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    PaintMemo memo(2);
    Painter painter;
    for (intptr_t key : c.keys) {
      TestCanvas canvas(kW, kH);
      // Gives each key its own colour at the same alpha: 1 becomes 0x80404040 and 3 becomes
      // 0x80C0C0C0. From 4 on the product would spill into the alpha byte.
      painter.argb = 0x80000000u | uint32_t(key) * 0x404040u;
      FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
      painter.Paint(memo, canvas.Graphics(), key);
      CHECK(memo.Entries() <= 2);
    }
    CHECK(painter.draws == c.draws);
  }
}

TEST_CASE("a region partly outside the frame is kept for the part inside") {
  GdiplusScope gdiplus;
  PaintMemo memo(1);
  int draws = 0;
  auto paint = [&](TestCanvas &canvas) {
    PaintKey key;
    key.Add(7);
    FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
    // Of this region only (0, 0)-(12, 10) lies on the frame. The fill is 32 by 30 from (-20, -20)
    // and ends at the same corner, so it does not stray.
    memo.Paint(canvas.Graphics(), key, [] { return PaintRegion{-20, -20, 12, 10}; }, [&] {
      ++draws;
      GpSolidFillOwner brush;
      gp::GdipCreateSolidFill(0xC0008000, brush.Receive());
      return gp::GdipFillRectangleI(canvas.Graphics(), brush.Get(), -20, -20, 32, 30) ==
             Gdiplus::Ok;
    });
  };
  TestCanvas first(kW, kH), second(kW, kH);
  paint(first);
  paint(second);
  CHECK(draws == 1);
  CHECK(PixelsOf(second) == PixelsOf(first));
  // The last pixel of the visible part, and below it the first one to its right.
  CHECK(second.Pixel(11, 9) != kWhite);
  CHECK(second.Pixel(12, 9) == kWhite);
}

TEST_CASE("a key longer than its room is never written, only drawn") {
  GdiplusScope gdiplus;
  PaintMemo memo(1);
  int draws = 0;
  for (int i = 0; i < 2; ++i) {
    TestCanvas canvas(kW, kH);
    FrameTarget frame(canvas.Graphics(), canvas.Bitmap(), kW, kH);
    PaintKey key;
    // The loop includes kWords itself and so adds one value more than kWords.
    for (int w = 0; w <= PaintKey::kWords; ++w) key.Add(w);
    memo.Paint(canvas.Graphics(), key, [] { return PaintRegion{0, 0, 4, 4}; }, [&] {
      ++draws;
      // Reports success, so a failed drawing cannot be the reason that nothing is kept.
      return true;
    });
  }
  CHECK(draws == 2);
  CHECK(memo.Entries() == 0);
}
