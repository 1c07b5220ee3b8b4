// tests/panel/CaptionRendering.cpp
#include "CaptionRendering.h"

#include <cstdlib>
#include "PanelSkinImages.h"
#include "tests/support/Bitmaps.h"

namespace panel_test {

namespace {

// Returns a signed int so that the difference of two channels can go negative before std::abs;
// shift 16 of 0xFF8000 gives 255.
int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

// `text` drawn over `background`, as the canvas-sized picture it gives; empty
// when it cannot be drawn.
std::vector<uint32_t> DrawnCaption(int width, int height, int x, int y, const wchar_t *text,
                                   const wchar_t *face, float points, uint32_t argb,
                                   const std::vector<uint32_t> &background) {
  GpBitmapOwner canvas = testsupport::BitmapOfPixels(width, height, background);
  GpGraphicsOwner graphics;
  if (!canvas ||
      gp::GdipGetImageGraphicsContext(canvas.Get(), graphics.Receive()) != Gdiplus::Ok)
    return {};
  GpFontFamilyOwner family;
  Gdiplus::GpFontFamily *named = nullptr;
  Gdiplus::GpFontFamily *generic = nullptr;  // shared by GDI+: never deleted
  // Without the named face the text is drawn in GDI+'s generic sans serif, and family stays empty
  // so that its owner does not delete the shared one.
  if (gp::GdipCreateFontFamilyFromName(face, nullptr, &named) == Gdiplus::Ok)
    family.Reset(named);
  else
    gp::GdipGetGenericFontFamilySansSerif(&generic);
  Gdiplus::GpFontFamily *chosen = family ? family.Get() : generic;
  GpFontOwner font;
  if (chosen != nullptr)
    gp::GdipCreateFont(chosen, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint,
                       font.Receive());
  GpSolidFillOwner brush;
  gp::GdipCreateSolidFill(argb, brush.Receive());
  // A layout box of zero width and height turns wrapping off, so only x and y count.
  Gdiplus::RectF box(float(x), float(y), 0.0f, 0.0f);
  // Without a font or a brush the canvas keeps the background alone; CaptionDifference then finds
  // no ink and gives 1e9.
  if (font && brush)
    gp::GdipDrawString(graphics.Get(), text, -1, font.Get(), &box, nullptr, brush.Get());
  // Released before the pixels are read, so that drawing still batched in the graphics object
  // reaches the bitmap.
  graphics.Reset();
  return testsupport::BitmapPixels(canvas.Get());
}

}  // namespace

std::vector<uint32_t> CanvasBackground(int width, int height, int id, int imageX, int imageY) {
  std::vector<uint32_t> white(size_t(width) * height, 0xFFFFFF);
  if (id == 0) return white;
  GpBitmapOwner image = LoadSkinImage(id);
  GpBitmapOwner canvas = testsupport::BitmapOfPixels(width, height, white);
  GpGraphicsOwner graphics;
  // A failure gives the white picture and not an empty one, so the result still passes the size
  // test in CaptionDifference.
  if (!image || !canvas ||
      gp::GdipGetImageGraphicsContext(canvas.Get(), graphics.Receive()) != Gdiplus::Ok)
    return white;
  gp::GdipDrawImagePointRectI(graphics.Get(), image.Get(), imageX, imageY, 0, 0,
                              testsupport::BitmapWidth(image.Get()),
                              testsupport::BitmapHeight(image.Get()), Gdiplus::UnitPixel);
  graphics.Reset();
  const std::vector<uint32_t> pixels = testsupport::BitmapPixels(canvas.Get());
  return pixels.empty() ? white : pixels;
}

double CaptionDifference(const testsupport::ScreenCapture &capture, int x, int y,
                         const wchar_t *text, const wchar_t *face, float points, uint32_t argb,
                         const std::vector<uint32_t> &background) {
  const int width = capture.Width(), height = capture.Height();
  // 1e9 stands for "no comparison": a real mean cannot exceed 255, so a test for a small
  // difference fails. The size test also keeps the indexing below within background.
  if (width == 0 || background.size() != size_t(width) * height) return 1e9;
  const std::vector<uint32_t> drawn =
      DrawnCaption(width, height, x, y, text, face, points, argb, background);
  if (drawn.empty()) return 1e9;

  // The box of the text's ink, with a margin of two pixels.
  int left = width, top = height, right = -1, bottom = -1;
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px)
      if (drawn[size_t(py) * width + px] != background[size_t(py) * width + px]) {
        // The limits start at the opposite ends, so the first ink pixel sets all four.
        if (px < left) left = px;
        if (px > right) right = px;
        if (py < top) top = py;
        if (py > bottom) bottom = py;
      }
  if (right < 0) return 1e9;
  // The margin stops at the picture's edges: with a width of 640, left 1 becomes 0 and right 638
  // becomes 639.
  left = left > 2 ? left - 2 : 0;
  top = top > 2 ? top - 2 : 0;
  right = right + 2 < width ? right + 2 : width - 1;
  bottom = bottom + 2 < height ? bottom + 2 : height - 1;
  double sum = 0;
  long count = 0;
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px) {
      uint32_t a = drawn[size_t(py) * width + px], b = capture.At(px, py);
      // Alpha is left out. A pixel 0xFFFFFF against 0xF0FFFF adds 15 over three channels, a mean
      // of 5.
      for (int shift : {0, 8, 16}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
      count += 3;
    }
  return sum / double(count);
}

}  // namespace panel_test
