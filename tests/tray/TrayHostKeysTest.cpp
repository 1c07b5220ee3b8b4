// tests/tray/TrayHostKeysTest.cpp
// After its menu the hidden host dialog has the keyboard: Enter and Esc, and
// the IDOK and IDCANCEL the dialog manager makes of them, Alt+F4 typed on the
// keyboard and the SC_CLOSE it becomes, leave the real VocaroTray running and
// watching the device. A close request still ends it, and the icon goes with
// it.
#include <doctest/doctest.h>
#include <string>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"
#include "resources/tray/TrayResourceIds.h"

using namespace testsupport;
using namespace traytest;

namespace {

// Alt+F4 on the keyboard, as a user types it: the system queues it for the
// window that has the keyboard, and the owner's message loop takes it.
void TypeAltF4() {
  const WORD keys[] = {VK_MENU, VK_F4};
  INPUT input[4] = {};
  for (int i = 0; i < 4; ++i) {
    input[i].type = INPUT_KEYBOARD;
    input[i].ki.wVk = keys[i < 2 ? i : 3 - i];
    input[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  SendInput(4, input, sizeof(INPUT));
}

}  // namespace

TEST_CASE("Enter, Esc and Alt+F4 do not end the tray; WM_CLOSE does, with the icon deleted") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  HWND dialog = tray.Dialog();
  HWND callback = tray.CallbackWindow();
  REQUIRE(dialog != nullptr);

  struct Delivery {
    const char *what;
    UINT message;  // 0: typed on the keyboard
    WPARAM wParam;
  };
  const Delivery deliveries[] = {
      {"Enter", WM_KEYDOWN, VK_RETURN},
      {"Esc", WM_KEYDOWN, VK_ESCAPE},
      {"IDOK", WM_COMMAND, MAKEWPARAM(IDOK, 0)},
      {"IDCANCEL", WM_COMMAND, MAKEWPARAM(IDCANCEL, 0)},
      {"Alt+F4", 0, 0},
      {"SC_CLOSE", WM_SYSCOMMAND, SC_CLOSE},
  };
  int switched = 0;
  for (const Delivery &d : deliveries) {
    const std::string what = d.what;
    CAPTURE(what);
    // After the menu, as a user meets it: the menu closed with Esc, then the key.
    SetCursorPos(400, 300);
    PostCallback(callback, WM_RBUTTONDOWN);
    HWND menu = WaitForMenu();
    REQUIRE(menu != nullptr);
    PressKeys(menu, {VK_ESCAPE});
    REQUIRE(WaitForNoMenu());
    if (d.message == 0) {
      CHECK(GetForegroundWindow() == dialog);
      TypeAltF4();
    } else {
      PostMessageW(dialog, d.message, d.wParam, 0);
    }
    if (d.message == WM_KEYDOWN) PostMessageW(dialog, WM_KEYUP, d.wParam, 0xC0000001);
    // A command posted after it shows that it has been handled.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_BOOST, 0), 0);
    ++switched;
    const wchar_t *enable = switched % 2 == 1 ? L"1" : L"0";
    CHECK(WaitFor([&] { return StoredTextOr(L"Enable") == enable; }, 5000));
    CHECK(tray.Running());
    CHECK(IconShown(callback));
  }

  // Still watching: an unplug takes the icon away, a plug brings it back and pushes.
  REQUIRE(standin::Unplug() == L"");
  CHECK(WaitForIcon(tray, false));
  REQUIRE(standin::Plug() == L"");
  CHECK(WaitForIcon(tray, true));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});

  DWORD code = STILL_ACTIVE;
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  REQUIRE(tray.WaitForExit(10000, &code));
  CHECK(code == 0u);
  CHECK_FALSE(IconShown(callback));
}
