// skin/CAnimHitList.cpp
#include "skin/CAnimHitList.h"

// The list only borrows its hot spots, so destroying it deletes none of them.
CAnimHitList::~CAnimHitList() = default;

int32_t CAnimHitList::Add(AnimHotSpot *spot) {
  spots_.push_back(spot);
  return static_cast<int32_t>(spots_.size()) - 1;
}

int32_t CAnimHitList::Dispatch(uint32_t kind, int32_t x, int32_t y) {
  AnimHotSpot *taker = nullptr;
  return Walk(kind, x, y, taker);
}

int32_t CAnimHitList::Walk(uint32_t kind, int32_t x, int32_t y, AnimHotSpot *&taker) {
  // By index: a callback may register further hot spots while we walk.
  for (size_t i = 0; i < spots_.size(); ++i) {
    AnimHotSpot *spot = spots_[i];
    if (spot == nullptr || spot->proc == nullptr) continue;
    if (!HotSpotTakesPart(spot->mask, kind) || !HotSpotContains(*spot, x, y)) continue;
    int32_t result = spot->proc(HotSpotEvent(spot->mask, kind), spot->user, x, y);
    // Zero means the spot declined, so the walk goes on; where two spots overlap, the one
    // registered first is asked first.
    if (result != 0) {
      taker = spot;
      return result;
    }
  }
  return 0;
}

int32_t CAnimHitList::OnMove(int32_t x, int32_t y) {
  // The holder gets the move with no mask or position test, so a drag goes on outside its
  // rectangle.
  if (held_ != nullptr) return held_->proc(HS_MOVE, held_->user, x, y);
  return Dispatch(HS_MOVE, x, y);
}

int32_t CAnimHitList::OnDown(int32_t x, int32_t y) {
  // A press without its release (the pointer lost on the way) ends the hold.
  if (held_ != nullptr) OnUp(x, y);
  AnimHotSpot *taker = nullptr;
  const int32_t result = Walk(HS_DOWN, x, y, taker);
  // Any other non-zero result takes the press without a hold, and later moves walk the list again.
  if (result == HS_RESULT_HOLD) held_ = taker;
  return result;
}

int32_t CAnimHitList::OnUp(int32_t x, int32_t y) {
  if (held_ == nullptr) return Dispatch(HS_UP, x, y);
  AnimHotSpot *spot = held_;
  // Cleared before the call, so Holding() is already false while the callback runs.
  held_ = nullptr;
  return spot->proc(HS_UP, spot->user, x, y);
}
