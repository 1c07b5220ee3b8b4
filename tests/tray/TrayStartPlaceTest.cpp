// tests/tray/TrayStartPlaceTest.cpp
// The real VocaroTray started on a window station that is not interactive
// (a program started with another window station's desktop in its
// STARTUPINFO gets one without WSF_VISIBLE) ends at once with exit code 0,
// without a window, an icon or a push, and without taking the
// single-instance name: a tray started normally afterwards runs as always.
#include <doctest/doctest.h>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"

using namespace testsupport;
using namespace traytest;

namespace {

// A window station of the test's own, not interactive, while it lives.
class HiddenStation {
 public:
  HiddenStation() : station_(CreateWindowStationW(L"VocaroHidden", 0, WINSTA_ALL_ACCESS, nullptr)) {}
  ~HiddenStation() {
    if (station_ != nullptr) CloseWindowStation(station_);
  }
  HiddenStation(const HiddenStation &) = delete;
  HiddenStation &operator=(const HiddenStation &) = delete;
  bool Made() const { return station_ != nullptr; }

 private:
  HWINSTA station_;
};

}  // namespace

TEST_CASE("on a window station that is not interactive the tray ends at once; a normal start runs") {
  REQUIRE(PlugWithStore() == L"");
  {
    HiddenStation station;
    REQUIRE(station.Made());
    TrayProcess hidden(kTrayProgram, true, L"VocaroHidden\\Default");
    REQUIRE(hidden.Started());
    DWORD code = STILL_ACTIVE;
    CHECK(hidden.WaitForExit(PollPeriods(5), &code));
    CHECK(code == 0u);
    CHECK(FindTrayWindows(hidden.Id()).dialog == nullptr);
    const std::vector<DriverRequest> sent = ReadRequests();
    CAPTURE(Printable(DescribeRequests(sent)));
    CHECK(sent.empty());
  }
  // Today's start: the icon and the push.
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});
}
