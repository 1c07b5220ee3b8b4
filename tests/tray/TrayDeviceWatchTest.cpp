// tests/tray/TrayDeviceWatchTest.cpp
// The device watch of the real VocaroTray: unplugging takes the icon away
// within about a poll period; plugging in again brings it back and pushes the
// stored settings again, every time, read afresh; settings changed while the
// device stays present are not pushed; between ticks the device is not held.
#include <doctest/doctest.h>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"
#include "tray/TrayHostDialog.h"

using namespace testsupport;
using namespace traytest;

namespace {

bool NothingSentFor(DWORD milliseconds) {
  return !WaitFor([] { return !ReadRequests().empty(); }, milliseconds);
}

// Handles open on the driver now, besides the one that asks.
unsigned OpenHandles() {
  StandinSettings settings;
  if (standin::ReadSettings(settings) != L"" || settings.opens == 0) return ~0u;
  return settings.opens - 1;
}

}  // namespace

TEST_CASE("unplug hides the icon, every plug shows it and pushes the settings read afresh") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  {
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});
  }

  struct Round {
    const wchar_t *enable;
    const wchar_t *surround;
    std::vector<DriverRequest> push;
  };
  const Round rounds[] = {
      {L"1", L"0", {SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), SetEffects(0x4), Activate()}},
      {L"0", L"1", {SetSurroundLevel(4.5), SetEffects(0x8), Activate()}},
      {L"1", L"3",
       {SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), SetSurroundLevel(4.5), SetEffects(0xC),
        Activate()}},
  };
  int round = 0;
  for (const Round &r : rounds) {
    CAPTURE(++round);
    REQUIRE(standin::ClearLog() == L"");
    // Changed while the device stays present: the watch does not push it.
    StoreText(L"Enable", r.enable);
    StoreText(L"Surround", r.surround);
    CHECK(NothingSentFor(kQuietPeriod));
    CHECK(IconShown(tray.CallbackWindow()));

    REQUIRE(standin::Unplug() == L"");
    const DWORD unplugged = GetTickCount();
    CHECK(WaitForIcon(tray, false));
    MESSAGE("icon hidden " << GetTickCount() - unplugged << " ms after the unplug");

    REQUIRE(standin::Plug() == L"");  // the driver starts with an empty log
    const DWORD plugged = GetTickCount();
    CHECK(WaitForIcon(tray, true));
    MESSAGE("icon shown " << GetTickCount() - plugged << " ms after the plug");
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == r.push);
  }
  CHECK(tray.Running());
}

TEST_CASE("between two ticks of the watch the tray holds no handle on the device") {
  REQUIRE(standin::Plug() == L"");
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  // A tick holds the device for a moment once a period, and its close reaches
  // the driver after CloseHandle returns: wait for half a period without one.
  const DWORD stretch = kDevicePollPeriod / 2;
  unsigned open = 0;
  DWORD noneSince = 0;
  bool none = false;
  const bool closedBetweenTicks = WaitFor(
      [&] {
        open = OpenHandles();
        if (open != 0) {
          none = false;
          return false;
        }
        if (!none) noneSince = GetTickCount();
        none = true;
        return GetTickCount() - noneSince >= stretch;
      },
      4 * kDevicePollPeriod);
  CAPTURE(open);
  CHECK(closedBetweenTicks);
  CHECK(tray.Running());
}
