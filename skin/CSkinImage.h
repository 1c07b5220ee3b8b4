// skin/CSkinImage.h
// One decoded skin bitmap, owned; absent when decoding failed.
#pragma once
#include "skin/GdipOwner.h"

class CSkinImage {
 public:
  CSkinImage() = default;
  virtual ~CSkinImage();
  CSkinImage(const CSkinImage &) = delete;
  CSkinImage &operator=(const CSkinImage &) = delete;

  // Borrowed; null when there is no bitmap.
  Gdiplus::GpBitmap *Bitmap() const { return bitmap_.Get(); }

 protected:
  void TakeBitmap(Gdiplus::GpBitmap *bitmap) { bitmap_.Reset(bitmap); }
  void DisposeBitmap() { bitmap_.Reset(); }

 private:
  GpBitmapOwner bitmap_;
};
