// skin/CAnimToggle.cpp
#include "skin/CAnimToggle.h"
#include "skin/CAnimHitList.h"
#include "skin/ImageDrawing.h"
#include "skin/SkinImageStore.h"

namespace {
// The size of the switch plates; a missing on image keeps the switch clickable.
constexpr int32_t kPlateWidth = 140;
constexpr int32_t kPlateHeight = 39;
}  // namespace

CAnimToggle::CAnimToggle(int32_t id, AnimNotifyProc notify, void *context)
    : CAnimItem(id, notify, context), onImage_(FindSkinImage(141)),
      offImage_(FindSkinImage(140)) {
  hotSpot_.mask = HS_DOWN | HS_HOVER;
  hotSpot_.proc = &CAnimToggle::HitProc;
  // The hot spot carries this object's address to HitProc, and Attach hands out the hot spot's own
  // address, so the toggle must stay where it is in memory.
  hotSpot_.user = this;
}

CAnimToggle::~CAnimToggle() = default;

// Reads and clears the request in one go, so several SetState calls between two ticks cause a
// single repaint.
int32_t CAnimToggle::Tick() {
  if (repaintPending_ == 0) return 0;
  repaintPending_ = 0;
  return 1;
}

void CAnimToggle::Paint(Gdiplus::GpGraphics *graphics) {
  if (x_ < 0 || y_ < 0) return;
  Gdiplus::GpImage *image = state_ == 1 ? onImage_ : offImage_;
  PaintWholeImage(memo_, graphics, image, x_, y_);
}

void CAnimToggle::Attach(CAnimHitList *hitList) {
  if (hitList == nullptr) return;
  hitList_ = hitList;
  hitPosition_ = hitList->Add(&hotSpot_);
}

void CAnimToggle::Place(int32_t x, int32_t y, Gdiplus::GpImage *offImage,
                        Gdiplus::GpImage *onImage) {
  x_ = x;
  y_ = y;
  if (offImage != nullptr) offImage_ = offImage;
  if (onImage != nullptr) onImage_ = onImage;
  // The on image sets the clickable size in both states. Without one, Place(10, 20) gives a hot
  // spot from (10, 20) to (150, 59).
  ImageSize size = GetImageSizeOr(onImage_, kPlateWidth, kPlateHeight);
  hotSpot_.left = x;
  hotSpot_.top = y;
  hotSpot_.right = x + size.width;
  hotSpot_.bottom = y + size.height;
}

void CAnimToggle::SetState(int32_t state) {
  state_ = state;
  repaintPending_ = 1;
}

void CAnimToggle::Flip() {
  SetState(state_ == 0 ? 1 : 0);
  // The owner is told after the state has changed, so GetState already gives the new value inside
  // the callback.
  Notify(AN_TOGGLED, this);
}

// Runs for the events of the toggle's hot spot.
int32_t CAnimToggle::HitProc(uint32_t event, void *user, int32_t, int32_t) {
  CAnimToggle *toggle = static_cast<CAnimToggle *>(user);
  if (event == HS_DOWN) {
    toggle->Flip();
    return 1;
  }
  if (event == HS_HOVER) return HS_RESULT_HAND;
  return 0;
}
