// skin/BitmapPixels.cpp
#include "skin/BitmapPixels.h"

BitmapPixels::BitmapPixels(Gdiplus::GpBitmap *bitmap, int32_t left, int32_t top, int32_t width,
                           int32_t height)
    : bitmap_(bitmap) {
  // Leaving here keeps locked_ false, so the destructor has nothing to unlock.
  if (bitmap_ == nullptr || width <= 0 || height <= 0) return;
  Gdiplus::Rect rect(left, top, width, height);
  locked_ = gp::GdipBitmapLockBits(bitmap_, &rect,
                                   Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                                   PixelFormat32bppARGB, &data_) == Gdiplus::Ok;
}

BitmapPixels::~BitmapPixels() {
  if (locked_) gp::GdipBitmapUnlockBits(bitmap_, &data_);
}

uint32_t *BitmapPixels::Row(int32_t y) const {
  // Stride counts bytes, so the step is made on a BYTE pointer before the cast to pixels. Call
  // this only while Locked() is true.
  return reinterpret_cast<uint32_t *>(static_cast<BYTE *>(data_.Scan0) +
                                      static_cast<ptrdiff_t>(y) * data_.Stride);
}
