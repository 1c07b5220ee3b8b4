// skin/CAnimPanel.cpp
#include "skin/CAnimPanel.h"
#include "skin/ImageDrawing.h"
#include "skin/PanelSlicing.h"
#include "skin/SkinImageStore.h"

// Paints a panel from two images, cutting each into slices that fill a given length. The setters
// store edges and images, and Paint builds a key from all of them, so a change to any one calls
// for a new drawing. DrawnRegion must cover whatever PaintStrip and PaintBand touch; change its
// conditions and sizes together with theirs.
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
  // Null keeps the current image, so a caller can move the strip without naming its image again.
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

// On the canvas's frame the pieces are drawn once and then written again for
// as long as the pixels under them stay the same.
void CAnimPanel::Paint(Gdiplus::GpGraphics *graphics) {
  PaintKey key;
  key.Add(stripImage_).Add(stripLeft_).Add(stripTop_).Add(stripRight_).Add(stripBottom_);
  key.Add(bandImage_).Add(bandLeft_).Add(bandTop_).Add(bandRight_).Add(bandBottom_);
  memo_.Paint(graphics, key, [this] { return DrawnRegion(); }, [&] {
    // Both results are taken before they are combined; a direct && would skip the band whenever
    // the strip failed.
    const bool strip = PaintStrip(graphics);
    const bool band = PaintBand(graphics);
    return strip && band;
  });
}

// Rows of the image stacked down the strip, at the image's own width.
bool CAnimPanel::PaintStrip(Gdiplus::GpGraphics *graphics) const {
  int32_t height = stripBottom_ - stripTop_;
  // Having nothing to draw counts as success, so an unset strip doesn't make the whole painting
  // fail. The rectangle's width only switches the strip on; the drawn width is the image's.
  if (stripRight_ - stripLeft_ <= 0 || height <= 0 || stripImage_ == nullptr) return true;
  int32_t width = GetImageSize(stripImage_).width;
  bool drawn = true;
  for (const PanelSlice &slice : SlicePanel(height))
    if (!DrawImagePiece(graphics, stripImage_, stripLeft_, stripTop_ + slice.offset, 0,
                        slice.source, width, slice.length))
      drawn = false;
  return drawn;
}

// Columns of the image side by side, at the image's own height, its bottom
// on the band's bottom edge.
bool CAnimPanel::PaintBand(Gdiplus::GpGraphics *graphics) const {
  int32_t width = bandRight_ - bandLeft_;
  if (width <= 0 || bandBottom_ - bandTop_ <= 0 || bandImage_ == nullptr) return true;
  // The rectangle's height doesn't limit the drawing. With a bottom edge at 300 and an image 40
  // high, the band starts at 260 even if its top is 280.
  int32_t height = GetImageSize(bandImage_).height;
  bool drawn = true;
  for (const PanelSlice &slice : SlicePanel(width))
    if (!DrawImagePiece(graphics, bandImage_, bandLeft_ + slice.offset, bandBottom_ - height,
                        slice.source, 0, slice.length, height))
      drawn = false;
  return drawn;
}

// Joins the areas of the two pieces into one enclosing box, which may also take in pixels between
// them that neither draws.
PaintRegion CAnimPanel::DrawnRegion() const {
  PaintRegion region;
  bool any = false;
  auto add = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right <= left || bottom <= top) return;
    // The first piece replaces the default region instead of widening it, so the default's edges
    // never enter the result.
    if (!any) {
      region = {left, top, right, bottom};
      any = true;
      return;
    }
    region.left = left < region.left ? left : region.left;
    region.top = top < region.top ? top : region.top;
    region.right = right > region.right ? right : region.right;
    region.bottom = bottom > region.bottom ? bottom : region.bottom;
  };
  // The right edge comes from the image: a strip set 100 wide with an image 80 wide covers 80.
  if (stripRight_ > stripLeft_ && stripImage_ != nullptr)
    add(stripLeft_, stripTop_, stripLeft_ + GetImageSize(stripImage_).width, stripBottom_);
  if (bandBottom_ > bandTop_ && bandImage_ != nullptr)
    add(bandLeft_, bandBottom_ - GetImageSize(bandImage_).height, bandRight_, bandBottom_);
  return region;
}
