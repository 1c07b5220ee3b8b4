// tests/tray/TrayShellRefusalTest.cpp
// At logon the notification area often cannot take icons yet. The real
// VocaroTray, with the device present, meets a notification area of the
// test's own that refuses every icon: it offers the icon again on later ticks
// of its watch (1, 2, 4 ... ticks apart), pushes the settings once, and shows
// the icon with its next offer once the prefix's own area is reachable again,
// without a second push. After a long refusal an appearance of the device
// or a new notification area starts the spacing of the offers again.
#include <doctest/doctest.h>
#include <windows.h>
#include <shellapi.h>
#include <string>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessagePump.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"

using namespace testsupport;
using namespace traytest;

TEST_CASE("icons the shell refused are tried again on later ticks, with one push in all") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  FakeNotificationArea refusing(FALSE, FALSE);
  REQUIRE(refusing.Open());
  TrayProcess tray;
  REQUIRE(tray.Started());
  // The first tick shows the icon and pushes; later ones offer the icon again.
  const DWORD start = GetTickCount();
  CHECK(PumpUntil([&] { return refusing.Count(NIM_ADD) >= 3; },
                  PollPeriods(1 + TicksToOffer(2)) + kQuietPeriod));
  MESSAGE(refusing.Count(NIM_ADD) << " refused adds in " << GetTickCount() - start << " ms");
  std::vector<DriverRequest> log = ReadRequests();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});

  // The notification area is ready now.
  refusing.Close();
  const DWORD ready = GetTickCount();
  // The next offer comes a gap of four ticks after the third.
  CHECK(WaitForIcon(tray, true, PollPeriods(kIconOfferGaps[2]) + kQuietPeriod));
  MESSAGE("icon shown " << GetTickCount() - ready << " ms after the area became ready");
  // Over more than two ticks: still the one push of the appearance.
  CHECK_FALSE(WaitFor([] { return ReadRequests().size() > 2; }, kQuietPeriod));
  log = ReadRequests();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});
  CHECK(IconShown(tray.CallbackWindow()));
}

TEST_CASE("after a long refusal, an appearance and a new notification area each start the offers again") {
  struct Case {
    const char *what;
    bool replug;  // else the area announces itself ("TaskbarCreated")
  };
  const Case cases[] = {{"an appearance of the device", true}, {"TaskbarCreated", false}};
  for (const Case &c : cases) {
    CAPTURE(c.what);
    REQUIRE(standin::Plug() == L"");
    DeleteStore();
    FakeNotificationArea refusing(FALSE, FALSE);
    REQUIRE(refusing.Open());
    TrayProcess tray;
    REQUIRE(tray.Started());
    // The appearance's offer and three more: the next gap is eight ticks.
    CHECK(PumpUntil([&] { return refusing.Count(NIM_ADD) >= 4; },
                    PollPeriods(1 + TicksToOffer(3)) + kQuietPeriod));
    int adds = refusing.Count(NIM_ADD);
    if (c.replug) {
      const int deletes = refusing.Count(NIM_DELETE);
      REQUIRE(standin::Unplug() == L"");
      // A tick finds the device gone and takes the icon away.
      CHECK(PumpUntil([&] { return refusing.Count(NIM_DELETE) > deletes; }, kQuietPeriod));
      adds = refusing.Count(NIM_ADD);
      REQUIRE(standin::Plug() == L"");
    } else {
      PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    }
    // The offer the event makes (at once, or at the appearance's tick), then
    // another one tick later: the first gap again, not the old one of eight.
    const DWORD from = GetTickCount();
    CHECK(PumpUntil([&] { return refusing.Count(NIM_ADD) >= adds + 2; },
                    PollPeriods(2) + kQuietPeriod));
    MESSAGE(std::string(c.what) << ": " << refusing.Count(NIM_ADD) - adds << " offers in "
                   << GetTickCount() - from << " ms after it");
    refusing.Close();
  }
}
