// skin/ImageDrawing.h
// Image sizes and unscaled drawing of a piece of an image, for the widgets.
// A missing image (null) has no size and draws nothing.
#pragma once
#include <cstdint>
#include "skin/GdiplusApi.h"

class PaintMemo;

struct ImageSize {
  int32_t width = 0;
  int32_t height = 0;
};

// The image's size in pixels; 0 × 0 for a null image or a failed query.
ImageSize GetImageSize(Gdiplus::GpImage *image);
// The image's size, or the given one when the image is missing.
ImageSize GetImageSizeOr(Gdiplus::GpImage *image, int32_t width, int32_t height);

// Draws the source rectangle (sx, sy, sw, sh) of the image unscaled with its
// top-left corner at (x, y), in pixel units. Nothing for a null image or an
// empty rectangle. False only when GDI+ failed to draw it.
bool DrawImagePiece(Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image, int32_t x, int32_t y,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh);
// The whole image, unscaled, at (x, y); false when GDI+ failed to draw it.
bool DrawWholeImage(Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image, int32_t x, int32_t y);
// The whole image at (x, y) through the widget's paint memo: its key is the
// image and the place, its region the image's rectangle.
void PaintWholeImage(PaintMemo &memo, Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image,
                     int32_t x, int32_t y);
