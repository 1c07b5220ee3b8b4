// skin/CAnimImage.cpp
#include "skin/CAnimImage.h"
#include "skin/ImageDrawing.h"
#include "skin/SkinImageStore.h"

// The table holds four images, but frameCount_ starts at 2, so only 142 and 144 alternate until
// SetAnimation replaces the table.
CAnimImage::CAnimImage(int32_t id, AnimNotifyProc notify, void *context)
    : CAnimItem(id, notify, context),
      frames_{FindSkinImage(142), FindSkinImage(144), FindSkinImage(143), FindSkinImage(129)} {}

CAnimImage::~CAnimImage() = default;

int32_t CAnimImage::Tick() {
  elapsed_ += 200;  // the canvas's tick period
  // The comparison is strict: with period 300, 200 is not enough and 400 is, so the frame changes
  // on every second tick. The signed cast makes a negative period change it on every tick.
  if (static_cast<int64_t>(elapsed_) > period_) {
    elapsed_ = 0;
    ++frame_;
    if (frame_ > frameCount_ - 1) frame_ = 0;
  }
  return 1;
}

void CAnimImage::Paint(Gdiplus::GpGraphics *graphics) {
  if (frameCount_ <= 0 || frame_ < 0 || frame_ >= frameCount_) return;
  Gdiplus::GpImage *image = frames_[frame_];
  PaintWholeImage(memo_, graphics, image, x_, y_);
}

void CAnimImage::SetAnimation(Gdiplus::GpImage *const *frames, int32_t count, int32_t periodMs,
                              int32_t x, int32_t y) {
  // A negative count or a missing table is taken like 0: the table stays.
  if (count > 0 && frames != nullptr) {
    if (count > kFrameCapacity) count = kFrameCapacity;
    // Unused slots are cleared, so no image of the former table stays referenced.
    for (int32_t i = 0; i < kFrameCapacity; ++i) frames_[i] = i < count ? frames[i] : nullptr;
    frameCount_ = count;
  }
  period_ = periodMs;
  x_ = x;
  y_ = y;
  frame_ = 0;
}
