// skin/FrameTarget.cpp
#include "skin/FrameTarget.h"

namespace {
// Keeps a chain of live frames, newest first, in which Of looks up a surface. Each constructor
// puts its frame at the head and each destructor restores the previous one, so frames must end in
// reverse order of their creation.
const FrameTarget *current = nullptr;
}  // namespace

FrameTarget::FrameTarget(Gdiplus::GpGraphics *graphics, Gdiplus::GpBitmap *bitmap,
                         int32_t width, int32_t height)
    : graphics_(graphics), bitmap_(bitmap), width_(width), height_(height), previous_(current) {
  if (bitmap_ != nullptr) {
    gp::GdipGetImageHorizontalResolution(bitmap_, &dpiX_);
    gp::GdipGetImageVerticalResolution(bitmap_, &dpiY_);
  }
  current = this;
}

FrameTarget::~FrameTarget() { current = previous_; }

const FrameTarget *FrameTarget::Of(Gdiplus::GpGraphics *graphics) {
  // Older frames are searched too, so an outer surface is still found while an inner frame lives.
  for (const FrameTarget *target = current; target != nullptr; target = target->previous_)
    if (graphics != nullptr && target->graphics_ == graphics && target->bitmap_ != nullptr)
      return target;
  return nullptr;
}

void FrameTarget::Flush() const {
  if (graphics_ != nullptr) gp::GdipFlush(graphics_, Gdiplus::FlushIntentionSync);
}
