// tests/tray/StartPlaceTest.cpp
// Where the tray runs: only where it can reach a user, an interactive window
// station and an account that is someone's. The rule over the answers, the
// answers Wine gives this process, and the tray's run given a place that
// reaches nobody (LocalSystem cannot be had under Wine): it returns at once,
// with no window, no single-instance mutex and nothing sent.
#include <doctest/doctest.h>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "core/KernelHandle.h"
#include "tests/support/DriverRequests.h"
#include "tray/StartPlace.h"
#include "tray/TrayRun.h"

using namespace traytest;

TEST_CASE("the tray runs only on an interactive window station under an account that is not LocalSystem") {
  struct Case {
    bool interactiveStation;
    bool localSystem;
    bool reaches;
  };
  const Case cases[] = {
      {true, false, true},
      {false, false, false},  // session 0 on Vista and later, a service's desktop
      {true, true, false},    // started by an installer that runs as LocalSystem
      {false, true, false},
  };
  for (const Case &c : cases) {
    CAPTURE(c.interactiveStation);
    CAPTURE(c.localSystem);
    StartPlace place;
    place.interactiveStation = c.interactiveStation;
    place.localSystem = c.localSystem;
    CHECK(ReachesUser(place) == c.reaches);
  }
}

TEST_CASE("under Wine this process is on an interactive window station and is not LocalSystem") {
  const StartPlace place = ReadStartPlace();
  CHECK(place.interactiveStation);
  CHECK_FALSE(place.localSystem);
}

namespace {

// RunTray on a thread of its own, so that a run that does not end by itself
// can be ended by the test.
DWORD WINAPI RunTrayAt(void *place) {
  RunTray(*static_cast<const StartPlace *>(place), nullptr);
  return 0;
}

}  // namespace

TEST_CASE("given a place that reaches nobody, the tray's run ends at once and leaves nothing") {
  EndRunningTrays();
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::ClearLog() == L"");
  const StartPlace places[] = {{true, true}, {false, false}};
  for (const StartPlace &place : places) {
    CAPTURE(place.localSystem);
    KernelHandle run(CreateThread(nullptr, 0, RunTrayAt, const_cast<StartPlace *>(&place), 0, nullptr));
    REQUIRE(run.Valid());
    const bool ended = WaitForSingleObject(run.Get(), kQuietPeriod) == WAIT_OBJECT_0;
    CHECK(ended);
    const TrayWindows windows = FindTrayWindows(GetCurrentProcessId());
    CHECK(windows.dialog == nullptr);
    CHECK(windows.callback == nullptr);
    // The mutex was never made: the user's own tray can still start.
    KernelHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, kTrayMutexName));
    CHECK_FALSE(mutex.Valid());
    if (!ended && windows.dialog != nullptr) PostMessageW(windows.dialog, WM_CLOSE, 0, 0);
    WaitForSingleObject(run.Get(), PollPeriods(10));
  }
  CHECK(testsupport::ReadRequests().empty());
}
