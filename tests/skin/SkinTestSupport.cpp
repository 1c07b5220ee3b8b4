// tests/skin/SkinTestSupport.cpp
#include "tests/skin/SkinTestSupport.h"

// Gives the skin tests a bitmap canvas to read back, a counter of font creations and a ready-wired
// equalizer. A canvas whose setup fails keeps empty owners instead of throwing, so Graphics() then
// returns null and, without a bitmap, Pixel() returns 0. The font counter and the fixture both
// work through callbacks: one counts calls in file-level state, the other appends to the fixture's
// own vector.
TestCanvas::TestCanvas(int32_t width, int32_t height, uint32_t fill)
    : width_(width), height_(height) {
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap_.Receive()) != Gdiplus::Ok) {
    bitmap_.Reset();
    return;
  }
  if (gp::GdipGetImageGraphicsContext(bitmap_.Get(), graphics_.Receive()) != Gdiplus::Ok) {
    graphics_.Reset();
    return;
  }
  GpSolidFillOwner brush;
  if (gp::GdipCreateSolidFill(fill, brush.Receive()) == Gdiplus::Ok)
    gp::GdipFillRectangleI(graphics_.Get(), brush.Get(), 0, 0, width, height);
}

uint32_t TestCanvas::Pixel(int32_t x, int32_t y) {
  if (!bitmap_) return 0;
  // Drawing may still be pending in the graphics object, so it is finished synchronously before
  // the bitmap is read.
  if (graphics_) gp::GdipFlush(graphics_.Get(), Gdiplus::FlushIntentionSync);
  Gdiplus::ARGB argb = 0;
  gp::GdipBitmapGetPixel(bitmap_.Get(), x, y, &argb);
  return argb;
}

// Right and bottom are exclusive, so an empty rectangle yields true without reading a pixel.
bool TestCanvas::AllOf(uint32_t argb, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) {
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x)
      if (Pixel(x, y) != argb) return false;
  return true;
}

namespace {

using CreateFontFn = Gdiplus::GpStatus(WINGDIPAPI *)(const Gdiplus::GpFontFamily *, Gdiplus::REAL,
                                                     INT, Gdiplus::Unit, Gdiplus::GpFont **);
CreateFontFn realCreateFont = nullptr;
int fontsMade = 0;

Gdiplus::GpStatus WINGDIPAPI CountedCreateFont(const Gdiplus::GpFontFamily *family,
                                               Gdiplus::REAL size, INT style, Gdiplus::Unit unit,
                                               Gdiplus::GpFont **font) {
  // Counted before the real call, so a failed creation counts too.
  ++fontsMade;
  return realCreateFont(family, size, style, unit, font);
}

}  // namespace

FontCount::FontCount()
    : patch_("gdiplus.dll", "GdipCreateFont", reinterpret_cast<void *>(&CountedCreateFont)) {
  // The patch is already in place here, so no font may be made before this pointer is set.
  realCreateFont = reinterpret_cast<CreateFontFn>(patch_.Original());
  fontsMade = 0;
}

FontCount::~FontCount() = default;

int FontCount::Take() {
  const int made = fontsMade;
  // Reading also resets the count, which is shared by all FontCount objects.
  fontsMade = 0;
  return made;
}

namespace {

void RecordNotification(uint32_t code, CAnimItem *sender, void *context) {
  // The context must be the address of a vector of this exact type, as the fixture passes it.
  static_cast<std::vector<EqualizerFixture::Notification> *>(context)->push_back({code, sender});
}

}  // namespace

EqualizerFixture::EqualizerFixture(int32_t id, int32_t left, int32_t top, int32_t right,
                                   int32_t bottom, int32_t mode)
    : widget(id, &RecordNotification, &seen) {
  widget.SetRect(left, top, right, bottom);
  widget.SetMode(mode);
  widget.Attach(&hits);
}

bool EqualizerFixture::SameBands(const int32_t *levels) const {
  for (int32_t i = 0; i < kBandCount; ++i)
    if (widget.GetBands()[i] != levels[i]) return false;
  return true;
}
