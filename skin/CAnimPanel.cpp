// skin/CAnimPanel.cpp
#include "skin/CAnimPanel.h"
#include "skin/ImageDrawing.h"
#include "skin/PanelSlicing.h"
#include "skin/SkinImageStore.h"

CAnimPanel::CAnimPanel(int32_t id, AnimNotifyProc notify, void *context)
    : CAnimItem(id, notify, context), stripImage_(FindSkinImage(139)),
      bandImage_(FindSkinImage(137)) {}

CAnimPanel::~CAnimPanel() = default;

void CAnimPanel::SetStripRect(int32_t x, int32_t y, int32_t width, int32_t height,
                              Gdiplus::GpImage *image) {
  stripLeft_ = x;
  stripTop_ = y;
  stripRight_ = x + width;
  stripBottom_ = y + height;
  if (image != nullptr) stripImage_ = image;
}

void CAnimPanel::SetBandRect(int32_t x, int32_t y, int32_t width, int32_t height,
                             Gdiplus::GpImage *image) {
  bandLeft_ = x;
  bandTop_ = y;
  bandRight_ = x + width;
  bandBottom_ = y + height;
  if (image != nullptr) bandImage_ = image;
}

void CAnimPanel::Paint(Gdiplus::GpGraphics *graphics) {
  PaintStrip(graphics);
  PaintBand(graphics);
}

// Rows of the image stacked down the strip, at the image's own width.
void CAnimPanel::PaintStrip(Gdiplus::GpGraphics *graphics) const {
  int32_t height = stripBottom_ - stripTop_;
  if (stripRight_ - stripLeft_ <= 0 || height <= 0 || stripImage_ == nullptr) return;
  int32_t width = GetImageSize(stripImage_).width;
  for (const PanelSlice &slice : SlicePanel(height))
    DrawImagePiece(graphics, stripImage_, stripLeft_, stripTop_ + slice.offset, 0, slice.source,
                   width, slice.length);
}

// Columns of the image side by side, at the image's own height, its bottom
// on the band's bottom edge.
void CAnimPanel::PaintBand(Gdiplus::GpGraphics *graphics) const {
  int32_t width = bandRight_ - bandLeft_;
  if (width <= 0 || bandBottom_ - bandTop_ <= 0 || bandImage_ == nullptr) return;
  int32_t height = GetImageSize(bandImage_).height;
  for (const PanelSlice &slice : SlicePanel(width))
    DrawImagePiece(graphics, bandImage_, bandLeft_ + slice.offset, bandBottom_ - height,
                   slice.source, 0, slice.length, height);
}
