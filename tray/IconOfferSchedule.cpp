// tray/IconOfferSchedule.cpp
#include "tray/IconOfferSchedule.h"

namespace {

// Ticks between two offers; the last one repeats.
constexpr int kOfferGaps[] = {1, 2, 4, 8, 16, 30};
constexpr int kLastGap = static_cast<int>(sizeof kOfferGaps / sizeof kOfferGaps[0]) - 1;

}  // namespace

void IconOfferSchedule::Restart() {
  gap_ = 0;
  sinceOffer_ = 0;
}

bool IconOfferSchedule::Tick() {
  if (++sinceOffer_ < kOfferGaps[gap_]) return false;
  sinceOffer_ = 0;
  if (gap_ < kLastGap) ++gap_;
  return true;
}
