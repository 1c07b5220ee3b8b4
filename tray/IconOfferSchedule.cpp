// tray/IconOfferSchedule.cpp
#include "tray/IconOfferSchedule.h"

void IconOfferSchedule::Restart() {
  gap_ = 0;
  sinceOffer_ = 0;
}

bool IconOfferSchedule::Tick(bool taken) {
  if (taken) {
    Restart();
    return false;
  }
  // At gap_ 1 (two ticks) the first refused tick counts to 1 and waits; the second offers.
  if (++sinceOffer_ < kIconOfferGaps[gap_]) return false;
  sinceOffer_ = 0;
  if (gap_ < kIconOfferGapCount - 1) ++gap_;
  return true;
}
