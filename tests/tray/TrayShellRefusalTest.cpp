// tests/tray/TrayShellRefusalTest.cpp
// At logon the notification area often cannot take icons yet. The real
// VocaroTray, with the device present, meets a notification area of the
// test's own that refuses every icon: it offers the icon again on every tick
// of its watch, pushes the settings once, and shows the icon as soon as the
// prefix's own area is reachable again, without a second push.
#include <doctest/doctest.h>
#include <windows.h>
#include <shellapi.h>
#include "TrayTestSupport.h"

using namespace traytest;

TEST_CASE("icons the shell refused are tried again on later ticks, with one push in all") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  FakeNotificationArea refusing(FALSE, FALSE);
  REQUIRE(refusing.Open());
  TrayProcess tray;
  REQUIRE(tray.Started());
  // The first tick shows the icon and pushes; every later one offers the icon again.
  const DWORD start = GetTickCount();
  CHECK(PumpFor([&] { return refusing.Count(NIM_ADD) >= 3; }, 10000));
  MESSAGE(refusing.Count(NIM_ADD) << " refused adds in " << GetTickCount() - start << " ms");
  std::vector<Request> log = ReadRequests();
  CAPTURE(Describe(log));
  CHECK(log == std::vector<Request>{SetEffects(0x0), Activate()});

  // The notification area is ready now.
  refusing.Close();
  const DWORD ready = GetTickCount();
  CHECK(WaitForIcon(tray, true));
  MESSAGE("icon shown " << GetTickCount() - ready << " ms after the area became ready");
  // Over more than two ticks: still the one push of the appearance.
  CHECK_FALSE(WaitFor([] { return ReadRequests().size() > 2; }, 2500));
  log = ReadRequests();
  CAPTURE(Describe(log));
  CHECK(log == std::vector<Request>{SetEffects(0x0), Activate()});
  CHECK(IconShown(tray.CallbackWindow()));
}
