// skin/CAnimImage.h
// The animated emblem: cycles through the first frames of its frame table,
// asking the canvas for a repaint on every tick.
#pragma once
#include "skin/CAnimItem.h"
#include "skin/PaintMemo.h"

class CAnimImage : public CAnimItem {
 public:
  static constexpr int32_t kFrameCapacity = 4;

  CAnimImage(int32_t id, AnimNotifyProc notify, void *context);
  int32_t Tick() override;
  ~CAnimImage() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;

  // A count of 0 keeps the frame table and count (a table of up to four
  // frames otherwise replaces them); period, position and frame index are
  // always set. The elapsed counter runs on.
  void SetAnimation(Gdiplus::GpImage *const *frames, int32_t count, int32_t periodMs, int32_t x,
                    int32_t y);

  int32_t GetFrameCount() const { return frameCount_; }
  int32_t GetFrame() const { return frame_; }
  int32_t GetPeriod() const { return period_; }

 private:
  Gdiplus::GpImage *frames_[kFrameCapacity];  // owned table of borrowed images
  int32_t frameCount_ = 2;
  int32_t frame_ = 0;
  int32_t period_ = 300;
  int32_t x_ = 0;
  int32_t y_ = 0;
  PaintMemo memo_{kFrameCapacity};  // one entry per frame shown
};
