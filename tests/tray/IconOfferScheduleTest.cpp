// tests/tray/IconOfferScheduleTest.cpp
// The spacing of the offers of a refused icon: 1, 2, 4, 8 and 16 ticks after
// the one before, then every 30; an appearance of the device starts it again.
#include <doctest/doctest.h>
#include <vector>
#include "tray/IconOfferSchedule.h"

namespace {

// The refused ticks, counted from 1 after the appearance, on which an offer goes out.
std::vector<int> OfferingTicks(IconOfferSchedule &schedule, int ticks) {
  std::vector<int> offering;
  for (int tick = 1; tick <= ticks; ++tick) {
    if (schedule.Tick()) offering.push_back(tick);
  }
  return offering;
}

}  // namespace

TEST_CASE("a refused icon is offered again after 1, 2, 4, 8 and 16 ticks, then every 30") {
  IconOfferSchedule schedule;
  schedule.Restart();
  CHECK(OfferingTicks(schedule, 121) == std::vector<int>{1, 3, 7, 15, 31, 61, 91, 121});
}

TEST_CASE("each appearance of the device starts the spacing again") {
  IconOfferSchedule schedule;
  schedule.Restart();
  OfferingTicks(schedule, 40);  // well into the spacing, 9 ticks after an offer
  schedule.Restart();
  CHECK(OfferingTicks(schedule, 15) == std::vector<int>{1, 3, 7, 15});
}
