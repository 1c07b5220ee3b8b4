// tests/tray/TrayInstanceTest.cpp
// One VocaroTray per logon session, and the icon put back after the
// notification area restarts ("TaskbarCreated").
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

TEST_CASE("a second start ends at once and leaves the first tray and its icon alone") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess first;
  REQUIRE(WaitForIcon(first, true));
  WaitForPush();
  // The first tray's push is over once its record has stayed the same for
  // more than one tick of its device watch.
  size_t seen = static_cast<size_t>(-1);  // the first look only notes the count
  WaitFor(
      [&] {
        const size_t now = ReadRequests().size();
        const bool quiet = now == seen;
        seen = now;
        return quiet;
      },
      PollPeriods(10), HalfPollPeriods(3));
  REQUIRE(standin::ClearLog() == L"");

  TrayProcess second(kTrayProgram, false);
  REQUIRE(second.Started());
  CHECK(second.WaitForExit(10000));
  CHECK(first.Running());
  CHECK(IconShown(first.CallbackWindow()));
  // The second one ended before it could watch the device: it sent nothing.
  const std::vector<DriverRequest> sent = ReadRequests();
  CAPTURE(Printable(DescribeRequests(sent)));
  CHECK(sent.empty());
}

TEST_CASE("after the notification area restarts, a shown icon is added again, a hidden one not") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  HWND callback = tray.CallbackWindow();
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  REQUIRE(taskbarCreated != 0);
  // Sent to every top-level window: when it returns, the tray has handled it.
  auto broadcast = [&] {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, taskbarCreated, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                        5000, &result);
  };

  for (int restart = 0; restart < 2; ++restart) {
    CAPTURE(restart);
    // A restarted notification area has none of the old icons.
    REQUIRE(DeleteIconBehindOwner(callback));
    REQUIRE_FALSE(IconShown(callback));
    broadcast();
    CHECK(IconShown(callback));
  }

  REQUIRE(standin::Unplug() == L"");
  REQUIRE(WaitForIcon(tray, false));
  broadcast();
  CHECK_FALSE(IconShown(callback));
  REQUIRE(standin::Plug() == L"");
  CHECK(WaitForIcon(tray, true));
}
