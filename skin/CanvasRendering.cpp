// skin/CanvasRendering.cpp
#include "skin/CanvasRendering.h"
#include "skin/SkinBitmap.h"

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
  GpSolidFillOwner white;
  if (gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) == Gdiplus::Ok) {
    // An opaque colour copied over the new pixels gives the pixels blending it
    // would; Wine's GDI+ copies a fill in well under half the time it blends
    // one. The widgets are blended as usual.
    gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceCopy);
    gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, width, height);
    gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceOver);
  }
  for (CAnimItem *item : items) item->Paint(graphics.Get());
  return bitmap;
}
