// skin/CAnimHitList.cpp
#include "skin/CAnimHitList.h"

CAnimHitList::~CAnimHitList() = default;

int32_t CAnimHitList::Add(AnimHotSpot *spot) {
  spots_.push_back(spot);
  return static_cast<int32_t>(spots_.size()) - 1;
}

int32_t CAnimHitList::Dispatch(uint32_t kind, int32_t x, int32_t y) {
  // By index: a callback may register further hot spots while we walk.
  for (size_t i = 0; i < spots_.size(); ++i) {
    AnimHotSpot *spot = spots_[i];
    if (spot == nullptr || spot->proc == nullptr) continue;
    if (!HotSpotTakesPart(spot->mask, kind) || !HotSpotContains(*spot, x, y)) continue;
    int32_t result = spot->proc(HotSpotEvent(spot->mask, kind), spot->user, x, y);
    if (result != 0) return result;
  }
  return 0;
}
