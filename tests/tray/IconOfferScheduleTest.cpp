// tests/tray/IconOfferScheduleTest.cpp
// The spacing of the offers of a refused icon: 1, 2, 4, 8 and 16 ticks after
// the one before, then every 30; an appearance of the device, a new
// notification area and an icon the area has taken each start it again.
#include <doctest/doctest.h>
#include <vector>
#include "tray/IconOfferSchedule.h"

namespace {

// The refused ticks, counted from 1, on which an offer goes out.
std::vector<int> OfferingTicks(IconOfferSchedule &schedule, int ticks) {
  std::vector<int> offering;
  for (int tick = 1; tick <= ticks; ++tick) {
    if (schedule.Tick(false)) offering.push_back(tick);
  }
  return offering;
}

}  // namespace

TEST_CASE("a refused icon is offered again after 1, 2, 4, 8 and 16 ticks, then every 30") {
  IconOfferSchedule schedule;
  schedule.Restart();
  CHECK(OfferingTicks(schedule, 121) == std::vector<int>{1, 3, 7, 15, 31, 61, 91, 121});
}

TEST_CASE("an appearance, a new notification area or a taken icon starts the spacing again") {
  struct Case {
    const char *what;
    bool restart;  // Restart (an appearance, "TaskbarCreated"); else a tick with the icon taken
  };
  const Case cases[] = {{"Restart", true}, {"a tick on which the area has the icon", false}};
  for (const Case &c : cases) {
    CAPTURE(c.what);
    IconOfferSchedule schedule;
    schedule.Restart();
    OfferingTicks(schedule, 40);  // well into the spacing, 9 ticks after an offer
    if (c.restart) {
      schedule.Restart();
    } else {
      CHECK_FALSE(schedule.Tick(true));  // taken: nothing to offer
    }
    CHECK(OfferingTicks(schedule, 15) == std::vector<int>{1, 3, 7, 15});
  }
}
