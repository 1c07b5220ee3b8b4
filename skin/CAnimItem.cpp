// skin/CAnimItem.cpp
#include "skin/CAnimItem.h"

CAnimItem::CAnimItem(int32_t id, AnimNotifyProc notify, void *context)
    : notify_(notify), context_(context), elapsed_(0), id_(id) {}

int32_t CAnimItem::Tick() {
  elapsed_ += 100;
  // The counter may stand at 30000, after 300 ticks; the next tick makes it 30100 and restarts it
  // at 0, which keeps it bounded.
  if (elapsed_ > 30000) elapsed_ = 0;
  return 0;
}

CAnimItem::~CAnimItem() = default;

void CAnimItem::Paint(Gdiplus::GpGraphics *) {}

void CAnimItem::Attach(CAnimHitList *) {}

void CAnimItem::Notify(uint32_t code, CAnimItem *sender) {
  if (notify_ != nullptr) notify_(code, sender, context_);
}
