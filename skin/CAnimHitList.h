// skin/CAnimHitList.h
// The canvas's hot spots in registration order, and the dispatch of mouse
// events to them. The hot spots belong to their widgets.
#pragma once
#include <cstdint>
#include <vector>
#include "skin/AnimHotSpot.h"

class CAnimHitList {
 public:
  CAnimHitList() = default;
  virtual ~CAnimHitList();
  CAnimHitList(const CAnimHitList &) = delete;
  CAnimHitList &operator=(const CAnimHitList &) = delete;

  // Appends a borrowed hot spot; returns its position in the list.
  int32_t Add(AnimHotSpot *spot);
  // Asks the hot spots under (x, y) in registration order; the first non-zero
  // result ends the walk and is returned, 0 when none takes the event.
  int32_t Dispatch(uint32_t kind, int32_t x, int32_t y);
  // A hot spot whose press gives HS_RESULT_HOLD holds the pointer: the moves
  // and the release after that press go to it alone, wherever they are.
  int32_t OnMove(int32_t x, int32_t y);
  int32_t OnDown(int32_t x, int32_t y);
  int32_t OnUp(int32_t x, int32_t y);
  bool Holding() const { return held_ != nullptr; }

  int32_t Count() const { return static_cast<int32_t>(spots_.size()); }

 private:
  // The hot spot that took the event, or null.
  int32_t Walk(uint32_t kind, int32_t x, int32_t y, AnimHotSpot *&taker);

  std::vector<AnimHotSpot *> spots_;
  AnimHotSpot *held_ = nullptr;  // borrowed: the hot spot holding the pointer
};
