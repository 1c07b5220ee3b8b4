// skin/BitmapPixels.h
// The pixels of a rectangle of a bitmap as 32-bit ARGB, locked for reading
// and writing while this object lives and unlocked by its destructor.
#pragma once
#include <cstdint>
#include "skin/GdiplusApi.h"

class BitmapPixels {
 public:
  // Locks (left, top, width, height) of the bitmap (borrowed); Locked() says
  // whether that worked. An empty rectangle is never locked.
  BitmapPixels(Gdiplus::GpBitmap *bitmap, int32_t left, int32_t top, int32_t width,
               int32_t height);
  ~BitmapPixels();
  BitmapPixels(const BitmapPixels &) = delete;
  BitmapPixels &operator=(const BitmapPixels &) = delete;

  bool Locked() const { return locked_; }
  // The first pixel of row y of the rectangle (from its top); rows lie
  // Stride() pixels apart.
  uint32_t *Row(int32_t y) const;
  int32_t Stride() const { return static_cast<int32_t>(data_.Stride / 4); }

 private:
  Gdiplus::GpBitmap *bitmap_;
  Gdiplus::BitmapData data_ = {};
  bool locked_ = false;
};
