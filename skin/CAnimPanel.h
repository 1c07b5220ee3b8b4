// skin/CAnimPanel.h
// The dark side panel: a vertical strip sliced from image 139 and a
// horizontal band sliced from image 137, each drawn when its rectangle is set.
#pragma once
#include "skin/CAnimItem.h"
#include "skin/PaintMemo.h"

class CAnimPanel : public CAnimItem {
 public:
  CAnimPanel(int32_t id, AnimNotifyProc notify, void *context);
  ~CAnimPanel() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;

  // The rectangle becomes (x, y, x + width, y + height); a non-null image
  // replaces the current one.
  void SetStripRect(int32_t x, int32_t y, int32_t width, int32_t height,
                    Gdiplus::GpImage *image = nullptr);
  void SetBandRect(int32_t x, int32_t y, int32_t width, int32_t height,
                   Gdiplus::GpImage *image = nullptr);

 private:
  // Each is true unless a drawing call failed.
  bool PaintStrip(Gdiplus::GpGraphics *graphics) const;
  bool PaintBand(Gdiplus::GpGraphics *graphics) const;
  // Where the strip and the band draw: the strip at its image's width, the
  // band at its image's height.
  PaintRegion DrawnRegion() const;

  Gdiplus::GpImage *stripImage_;  // borrowed from the store
  int32_t stripLeft_ = 0, stripTop_ = 0, stripRight_ = 0, stripBottom_ = 0;
  Gdiplus::GpImage *bandImage_;   // borrowed from the store
  int32_t bandLeft_ = 0, bandTop_ = 0, bandRight_ = 0, bandBottom_ = 0;
  PaintMemo memo_{1};
};
