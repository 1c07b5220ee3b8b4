// skin/AnimHotSpot.cpp
#include "skin/AnimHotSpot.h"

bool HotSpotTakesPart(uint32_t mask, uint32_t kind) {
  // The hover bit alone is enough: a mask of 4 takes part in a press (kind 1), although 4 & 1 is
  // 0.
  return (mask & kind) == kind || (mask & HS_HOVER) != 0;
}

uint32_t HotSpotEvent(uint32_t mask, uint32_t kind) {
  if (kind == HS_MOVE && (mask & HS_HOVER) != 0) return HS_HOVER;
  return kind;
}

bool HotSpotContains(const AnimHotSpot &spot, int32_t x, int32_t y) {
  return spot.left <= x && x < spot.right && spot.top <= y && y < spot.bottom;
}
