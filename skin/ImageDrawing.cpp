// skin/ImageDrawing.cpp
#include "skin/ImageDrawing.h"
#include "skin/PaintMemo.h"

// Measures images and draws them whole or in part, with PaintWholeImage adding reuse through a
// paint memo. A size is returned only when both queries succeed, so a half-read size never reaches
// the drawing calls.
ImageSize GetImageSize(Gdiplus::GpImage *image) {
  ImageSize size;
  if (image == nullptr) return size;
  UINT width = 0;
  UINT height = 0;
  if (gp::GdipGetImageWidth(image, &width) != Gdiplus::Ok ||
      gp::GdipGetImageHeight(image, &height) != Gdiplus::Ok)
    return size;
  size.width = static_cast<int32_t>(width);
  size.height = static_cast<int32_t>(height);
  return size;
}

// The given size stands in for a null image only; a failed query on a real image still gives
// GetImageSize's default.
ImageSize GetImageSizeOr(Gdiplus::GpImage *image, int32_t width, int32_t height) {
  if (image == nullptr) {
    ImageSize nominal;
    nominal.width = width;
    nominal.height = height;
    return nominal;
  }
  return GetImageSize(image);
}

bool DrawImagePiece(Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image, int32_t x, int32_t y,
                    int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
  // Nothing to draw is reported as success; false is kept for a failed GDI+ call.
  if (graphics == nullptr || image == nullptr || sw <= 0 || sh <= 0) return true;
  return gp::GdipDrawImagePointRectI(graphics, image, x, y, sx, sy, sw, sh, Gdiplus::UnitPixel) ==
         Gdiplus::Ok;
}

bool DrawWholeImage(Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image, int32_t x, int32_t y) {
  ImageSize size = GetImageSize(image);
  return DrawImagePiece(graphics, image, x, y, 0, 0, size.width, size.height);
}

void PaintWholeImage(PaintMemo &memo, Gdiplus::GpGraphics *graphics, Gdiplus::GpImage *image,
                     int32_t x, int32_t y) {
  PaintKey key;
  // The key holds the image's pointer and position, so moving or swapping the image changes it.
  key.Add(image).Add(x).Add(y);
  memo.Paint(graphics, key, [&] {
    const ImageSize size = GetImageSize(image);
    return PaintRegion{x, y, x + size.width, y + size.height};
  }, [&] { return DrawWholeImage(graphics, image, x, y); });
}
