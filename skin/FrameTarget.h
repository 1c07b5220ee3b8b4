// skin/FrameTarget.h
// The canvas's off-screen frame as the surface its widgets paint on. While a
// FrameTarget lives, the drawing surface it names is known to draw into that
// frame's bitmap, with no transformation and no clipping, so that a widget may
// read and write the frame's pixels directly. One thread, one frame at a time.
#pragma once
#include <cstdint>
#include "skin/GdiplusApi.h"

class FrameTarget {
 public:
  // Names `graphics`, a surface on `bitmap` (a width x height 32-bit ARGB
  // bitmap), until the destructor; both are borrowed.
  FrameTarget(Gdiplus::GpGraphics *graphics, Gdiplus::GpBitmap *bitmap, int32_t width,
              int32_t height);
  ~FrameTarget();
  FrameTarget(const FrameTarget &) = delete;
  FrameTarget &operator=(const FrameTarget &) = delete;

  // The frame behind `graphics`, or null when it is no frame being painted.
  static const FrameTarget *Of(Gdiplus::GpGraphics *graphics);

  Gdiplus::GpGraphics *Graphics() const { return graphics_; }
  Gdiplus::GpBitmap *Bitmap() const { return bitmap_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The bitmap's resolution, which GDI+ scales images and points by.
  float DpiX() const { return dpiX_; }
  float DpiY() const { return dpiY_; }
  // Lets GDI+ finish what it was given to draw, before the pixels are read.
  void Flush() const;

 private:
  Gdiplus::GpGraphics *graphics_;
  Gdiplus::GpBitmap *bitmap_;
  int32_t width_;
  int32_t height_;
  float dpiX_ = 0.0f;
  float dpiY_ = 0.0f;
  const FrameTarget *previous_;
};
