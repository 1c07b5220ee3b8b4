// skin/SkinBitmap.cpp
#include "skin/SkinBitmap.h"

// Makes blank bitmaps through GDI+ and then sets their resolution, which needs a bitmap that
// already exists.
bool SetSkinResolution(Gdiplus::GpBitmap *bitmap) {
  return bitmap != nullptr &&
         gp::GdipBitmapSetResolution(bitmap, kSkinDpi, kSkinDpi) == Gdiplus::Ok;
}

GpBitmapOwner CreateSkinBitmap(int32_t width, int32_t height) {
  GpBitmapOwner bitmap;
  if (width <= 0 || height <= 0) return bitmap;
  // Stride 0 with no pixel pointer makes GDI+ allocate the pixel memory itself.
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap.Receive()) != Gdiplus::Ok) {
    bitmap.Reset();
    return bitmap;
  }
  // A bitmap that keeps the display's resolution still draws, only scaled.
  SetSkinResolution(bitmap.Get());
  return bitmap;
}
