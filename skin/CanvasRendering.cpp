// skin/CanvasRendering.cpp
#include "skin/CanvasRendering.h"
#include <algorithm>
#include "skin/BitmapPixels.h"
#include "skin/FrameTarget.h"
#include "skin/SkinBitmap.h"

namespace {

// Every pixel of the bitmap set to one opaque colour, written straight into
// its memory: the same pixels a brush copied over them gives, where Wine's
// GDI+ spends some 10 ns a pixel on the brush. False when the pixels cannot
// be had.
bool FillPixels(Gdiplus::GpBitmap *bitmap, int32_t width, int32_t height, uint32_t argb) {
  BitmapPixels pixels(bitmap, 0, 0, width, height);
  if (!pixels.Locked()) return false;
  for (int32_t y = 0; y < height; ++y) std::fill_n(pixels.Row(y), width, argb);
  return true;
}

}  // namespace

bool TickAnimItems(const std::vector<CAnimItem *> &items) {
  bool repaint = false;
  for (CAnimItem *item : items)
    if (item->Tick() != 0) repaint = true;
  return repaint;
}

GpBitmapOwner RenderAnimItems(const std::vector<CAnimItem *> &items, int32_t width,
                              int32_t height) {
  GpBitmapOwner bitmap = CreateSkinBitmap(width, height);
  if (!bitmap) return bitmap;
  GpGraphicsOwner graphics;
  if (gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) != Gdiplus::Ok) {
    bitmap.Reset();
    return bitmap;
  }
  if (!FillPixels(bitmap.Get(), width, height, 0xFFFFFFFF)) {
    GpSolidFillOwner white;
    if (gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) == Gdiplus::Ok) {
      // An opaque colour copied over the new pixels gives the pixels blending
      // it would. The widgets are blended as usual.
      gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceCopy);
      gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, width, height);
      gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceOver);
    }
  }
  // The widgets may take the frame's pixels for what they draw.
  FrameTarget target(graphics.Get(), bitmap.Get(), width, height);
  for (CAnimItem *item : items) item->Paint(graphics.Get());
  return bitmap;
}
