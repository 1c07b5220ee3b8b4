// tests/tray/TrayStartupTest.cpp
// The real VocaroTray with the device present at start: about a poll period later
// its icon is in the notification area and the stored settings have been
// pushed, exactly; the host dialog has hidden itself. With the device absent
// at start, the icon appears and the push happens when it is plugged in.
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

struct StoredValue {
  const wchar_t *name;
  const wchar_t *text;
};

struct StartCase {
  const char *what;
  std::vector<StoredValue> stored;
  std::vector<DriverRequest> push;
};

std::vector<StartCase> StartCases() {
  const std::vector<StoredValue> bands = {
      {L"Baud0", L"7"}, {L"Baud1", L" 7x"}, {L"Baud2", L"x"}, {L"Baud3", L"-3"},
      {L"Baud4", L"4"}, {L"Baud5", L"12"},  {L"Baud6", L""},  {L"Baud7", L"2"},
      {L"Baud8", L"6"}, {L"Baud9", L"5"}};
  auto with = [&](std::vector<StoredValue> values) {
    values.insert(values.end(), bands.begin(), bands.end());
    return values;
  };
  return {
      {"nothing stored", {}, {SetEffects(0x0), Activate()}},
      {"Enable 1 without band values",
       {{L"Enable", L"1"}},
       {SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), SetEffects(0x4), Activate()}},
      {"Enable 2 counts as off", with({{L"Enable", L"2"}}), {SetEffects(0x0), Activate()}},
      {"Surround 2 counts as on",
       {{L"Surround", L"2"}},
       {SetSurroundLevel(4.5), SetEffects(0x8), Activate()}},
      {"band values stored with Boost off",
       with({{L"Enable", L"0"}, {L"Surround", L"0"}}),
       {SetEffects(0x0), Activate()}},
      {"Boost and Virtual 3D on with band values",
       with({{L"Enable", L"01"}, {L"Surround", L"-5"}}),
       {SetEqualizer({7, 7, 0, -3, 4, 12, 0, 2, 6, 5}), SetSurroundLevel(4.5), SetEffects(0xC),
        Activate()}},
  };
}

void Store(const std::vector<StoredValue> &values) {
  DeleteStore();
  for (const StoredValue &v : values) StoreText(v.name, v.text);
}

}  // namespace

TEST_CASE("device present at start: the icon shows and the stored settings are pushed") {
  for (const StartCase &c : StartCases()) {
    const std::string what = c.what;
    CAPTURE(what);
    REQUIRE(standin::Plug() == L"");
    Store(c.stored);
    REQUIRE(standin::ClearLog() == L"");
    const DWORD start = GetTickCount();
    TrayProcess tray;
    REQUIRE(tray.Started());
    REQUIRE(WaitForIcon(tray, true));
    const DWORD shownAfter = GetTickCount() - start;
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == c.push);
    MESSAGE(what << ": icon shown " << shownAfter << " ms after the start");
    // The host dialog hid itself and the modal loop did not show it again.
    CHECK_FALSE(IsWindowVisible(tray.Dialog()));
  }
}

TEST_CASE("the host dialog is the hidden extended template 102") {
  REQUIRE(standin::Plug() == L"");
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  HWND dialog = tray.Dialog();
  REQUIRE(dialog != nullptr);
  const LONG style = GetWindowLongW(dialog, GWL_STYLE);
  const LONG exStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
  CHECK((style & WS_POPUP) != 0);
  CHECK((style & WS_CAPTION) == 0);
  CHECK((exStyle & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW)) == (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW));
  CHECK_FALSE(IsWindowVisible(dialog));
  CHECK(GetWindow(dialog, GW_CHILD) == nullptr);
  // The callback window is a hidden pop-up too.
  HWND callback = tray.CallbackWindow();
  CHECK((GetWindowLongW(callback, GWL_STYLE) & WS_POPUP) != 0);
  CHECK_FALSE(IsWindowVisible(callback));
}

TEST_CASE("device plugged in later: the icon shows and the settings are pushed then") {
  REQUIRE(standin::Unplug() == L"");
  DeleteStore();
  StoreText(L"Surround", L"1");
  TrayProcess tray;
  REQUIRE(tray.Started());
  HWND callback = tray.CallbackWindow();
  REQUIRE(callback != nullptr);
  // Hidden host: the first tick has passed or is about to; the device is absent.
  REQUIRE(WaitFor([&] { return !IsWindowVisible(tray.Dialog()); }, 5000));
  CHECK_FALSE(IconShown(callback));
  REQUIRE(standin::Plug() == L"");
  CHECK(WaitForIcon(tray, true));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(0x8), Activate()});
}
