// tests/tray/TrayArrivalTest.cpp
// A replug shorter than a tick of the real VocaroTray's watch: the headset
// unplugged and plugged in again right after a tick, back before the next
// one. With its arrival announced (WM_DEVICECHANGE, as Plug and Play sends
// it), the next tick pushes once to the new driver; without it, or with
// another device's arrival, the tray never saw the device go and pushes
// nothing, as before.
#include <doctest/doctest.h>
#include <algorithm>
#include <cwctype>
#include <string>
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

std::wstring Lowered(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return towlower(c); });
  return text;
}

}  // namespace

TEST_CASE("a replug within half a tick pushes once when its arrival is announced, else not") {
  struct Case {
    const char *what;
    std::wstring arrival;  // the device interface announced after the plug; empty: none
    bool pushed;
  };
  const Case cases[] = {
      {"the headset's arrival", standin::HeadsetInterfaceName(0), true},
      {"the other headset's, in lower case", Lowered(standin::HeadsetInterfaceName(1)), true},
      {"no arrival", L"", false},
      {"another device's arrival",
       L"\\\\?\\USB#VID_046D&PID_0A45#5&1B2E3F&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", false},
  };
  REQUIRE(PlugWithStore({{L"Surround", L"1"}}) == L"");
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  for (const Case &c : cases) {
    CAPTURE(c.what);
    // Right after a tick: the replug is over long before the next one.
    REQUIRE(WaitForWatchTick());
    const DWORD unplugged = GetTickCount();
    REQUIRE(standin::Unplug() == L"");
    REQUIRE(standin::Plug(standin::Arrival::kSilent) == L"");  // a new driver, an empty log
    MESSAGE(std::string(c.what) << ": the device was away for " << GetTickCount() - unplugged << " ms");
    if (!c.arrival.empty()) standin::AnnounceArrival(c.arrival);
    if (c.pushed) {
      std::vector<DriverRequest> log = WaitForPush();
      CAPTURE(Printable(DescribeRequests(log)));
      CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(0x8), Activate()});
      // Once: the ticks after it find the device as before.
      CHECK_FALSE(WaitFor([&] { return ReadRequests().size() > log.size(); }, kQuietPeriod));
    } else {
      CHECK_FALSE(WaitFor([] { return !ReadRequests().empty(); }, kQuietPeriod));
    }
    CHECK(IconShown(tray.CallbackWindow()));
  }
  CHECK(tray.Running());
}
