// tests/tray/TrayLaunchTest.cpp
// "Settings" starts VocaroCPL.exe from the tray's own folder and the tray
// handles nothing of its own until it ends: no tick, no callback, no menu, no
// command. It answers what other programs send meanwhile (or they would
// hang); callbacks and commands that came meanwhile, posted or sent, are
// handled afterwards; a device that went and came back meanwhile is not
// pushed. A missing VocaroCPL.exe does nothing visible.
#include <doctest/doctest.h>
#include <shlwapi.h>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/PrintableText.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserStore.h"
#include "resources/tray/TrayResourceIds.h"

using namespace testsupport;
using namespace traytest;

namespace {

// A copy of VocaroTray.exe in a folder of its own, with the stand-in
// control panel beside it as VocaroCPL.exe (when asked for).
class TrayFolder {
 public:
  explicit TrayFolder(bool withControlPanel) : folder_(L"vocaro-tray") {
    CopyFileW(BesideThisProgram(L"VocaroTray.exe").c_str(), Tray().c_str(), FALSE);
    if (withControlPanel) {
      CopyFileW(BesideThisProgram(L"TrayStandinPanel.exe").c_str(),
                folder_.Path(L"VocaroCPL.exe").c_str(), FALSE);
    }
  }
  const std::wstring &Folder() const { return folder_.Path(); }
  std::wstring Tray() const { return folder_.Path(L"VocaroTray.exe"); }

 private:
  TempFolder folder_;
};

HWND FindStandinPanel() {
  HWND window = FindWindowW(L"TrayStandinPanel", nullptr);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace

TEST_CASE("Settings runs VocaroCPL.exe from the tray's folder and the tray waits for it") {
  TrayFolder files(true);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray(files.Tray());
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  HWND callback = tray.CallbackWindow();

  REQUIRE(ChooseSettings(callback));
  HWND panel = nullptr;
  REQUIRE(WaitFor([&] { return (panel = FindStandinPanel()) != nullptr; }, 5000));
  wchar_t title[MAX_PATH] = {};
  GetWindowTextW(panel, title, MAX_PATH);
  CHECK(lstrcmpiW(title, (files.Folder() + L"\\VocaroCPL.exe").c_str()) == 0);

  // The tray's only thread waits for the control panel, and still answers
  // what other programs send to its two windows.
  CHECK(Responsive(callback));
  CHECK(Responsive(tray.Dialog()));
  // A right-button press with the cursor at one place, then the cursor moves on.
  SetCursorPos(300, 250);
  PostCallback(callback, WM_RBUTTONDOWN);
  SetCursorPos(500, 420);
  // The device goes and comes back while the control panel runs.
  REQUIRE(standin::Unplug() == L"");
  REQUIRE(standin::Plug() == L"");
  CHECK(VisibleMenu() == nullptr);
  CHECK(IconShown(callback));  // the tray did not see the device go

  PostMessageW(panel, WM_CLOSE, 0, 0);
  CHECK(WaitFor([&] { return Responsive(callback); }, 10000));
  // The press that came meanwhile is handled now, at the cursor of now.
  HWND menu = WaitForMenu();
  REQUIRE(menu != nullptr);
  RECT rect;
  GetWindowRect(menu, &rect);
  CHECK(rect.left == 500);
  CHECK(rect.top == 420);
  PressKeys(menu, {VK_ESCAPE});
  CHECK(WaitForNoMenu());

  // The tray never saw the device absent: nothing is pushed.
  CHECK_FALSE(WaitFor([] { return !ReadRequests().empty(); }, 2500));
  CHECK(IconShown(callback));
}

TEST_CASE("while the control panel runs, the tray answers senders and takes commands only afterwards") {
  TrayFolder files(true);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray(files.Tray());
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  HWND callback = tray.CallbackWindow();
  HWND dialog = tray.Dialog();

  REQUIRE(ChooseSettings(callback));
  HWND panel = nullptr;
  REQUIRE(WaitFor([&] { return (panel = FindStandinPanel()) != nullptr; }, 5000));
  REQUIRE(standin::ClearLog() == L"");
  // What other programs send: a settings broadcast and the logoff query are answered.
  DWORD_PTR answer = 0;
  CHECK(SendMessageTimeoutW(dialog, WM_SETTINGCHANGE, 0, 0, SMTO_NORMAL, 2000, &answer) != 0);
  answer = 0;
  CHECK(SendMessageTimeoutW(dialog, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 2000, &answer) != 0);
  CHECK(answer != 0);  // the tray does not hold up a logoff
  // Commands and callbacks, sent or posted, come back at once and take no effect yet.
  CHECK(SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_BOOST, 0), 0, SMTO_NORMAL,
                            2000, &answer) != 0);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_SURROUND, 0), 0);
  SetCursorPos(350, 280);
  CHECK(SendMessageTimeoutW(callback, WM_USER + 1, 1, WM_RBUTTONDOWN, SMTO_NORMAL, 2000,
                            &answer) != 0);
  CHECK_FALSE(WaitFor(
      [] {
        std::wstring text;
        return StoredText(L"Enable", text) || StoredText(L"Surround", text) ||
               !ReadRequests().empty();
      },
      1500));
  CHECK(VisibleMenu() == nullptr);
  CHECK(FindStandinPanel() != nullptr);

  PostMessageW(panel, WM_CLOSE, 0, 0);
  // Then, in the order they came: Boost, Virtual 3D, the menu.
  CHECK(WaitFor(
      [] { return StoredTextOr(L"Enable") == L"1" && StoredTextOr(L"Surround") == L"1"; },
      10000));
  std::vector<DriverRequest> log;
  CHECK(WaitFor([&] { return (log = ReadRequests()).size() >= 6; }, 5000));
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(0x4), Activate(),
                                    SetSurroundLevel(4.5), SetEffects(0xC), Activate()});
  HWND menu = WaitForMenu();
  REQUIRE(menu != nullptr);
  PressKeys(menu, {VK_ESCAPE});
  CHECK(WaitForNoMenu());
  CHECK(tray.Running());
}

TEST_CASE("Settings without VocaroCPL.exe beside the tray does nothing visible") {
  TrayFolder files(false);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  TrayProcess tray(files.Tray());
  REQUIRE(WaitForIcon(tray, true));
  HWND callback = tray.CallbackWindow();
  REQUIRE(ChooseSettings(callback));
  CHECK(WaitForNoMenu());
  CHECK(WaitFor([&] { return Responsive(callback); }, 5000));
  CHECK(FindStandinPanel() == nullptr);
  // Still watching and still answering its icon.
  HWND menu = nullptr;
  SetCursorPos(420, 310);
  PostCallback(callback, WM_RBUTTONDOWN);
  CHECK((menu = WaitForMenu()) != nullptr);
  if (menu != nullptr) PressKeys(menu, {VK_ESCAPE});
  CHECK(WaitForNoMenu());
  CHECK(tray.Running());
}
