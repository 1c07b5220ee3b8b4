// skin/CAnimToggle.h
// An on/off switch drawn as one of two images; a click flips it and tells
// the owner (AN_TOGGLED).
#pragma once
#include "skin/AnimHotSpot.h"
#include "skin/CAnimItem.h"
#include "skin/PaintMemo.h"

class CAnimToggle : public CAnimItem {
 public:
  CAnimToggle(int32_t id, AnimNotifyProc notify, void *context);
  int32_t Tick() override;
  ~CAnimToggle() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;
  void Attach(CAnimHitList *hitList) override;

  // Stores the position; non-null images replace the defaults; the hot spot
  // covers the on image at that position.
  void Place(int32_t x, int32_t y, Gdiplus::GpImage *offImage = nullptr,
             Gdiplus::GpImage *onImage = nullptr);
  // 1 is on; any other value is drawn as off. Asks for a repaint; no notification.
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }
  // 0 becomes 1, anything else 0; then notifies AN_TOGGLED.
  void Flip();

  const AnimHotSpot &HotSpot() const { return hotSpot_; }

 private:
  static int32_t HitProc(uint32_t event, void *user, int32_t x, int32_t y);

  Gdiplus::GpImage *onImage_;   // borrowed; green indicator
  Gdiplus::GpImage *offImage_;  // borrowed; red indicator
  int32_t state_ = 0;
  int32_t repaintPending_ = 0;
  int32_t x_ = -1;  // -1: not placed yet
  int32_t y_ = -1;
  AnimHotSpot hotSpot_;
  int32_t hitPosition_ = -1;
  CAnimHitList *hitList_ = nullptr;  // borrowed: the canvas's
  PaintMemo memo_{2};  // on and off
};
