// tests/tray/TrayLaunchTest.cpp
// "Settings" starts VocaroCPL.exe from the tray's own folder and the tray
// handles nothing of its own until it ends: no tick, no callback, no menu, no
// command. It answers what other programs send meanwhile (or they would
// hang); commands that came meanwhile, posted or sent, are handled
// afterwards in the order they came, the icon's clicks are dropped; a device
// that went and came back meanwhile without an arrival is not pushed. A
// missing VocaroCPL.exe does nothing visible.
#include <doctest/doctest.h>
#include <shlwapi.h>
#include <string>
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

// Once the tray shows its icon and has pushed, Settings from its menu: the
// control panel's window, or null when none came.
HWND OpenPanelFromMenu(TrayProcess &tray) {
  if (!WaitForIcon(tray, true)) return nullptr;
  WaitForPush();
  if (!ChooseSettings(tray.CallbackWindow())) return nullptr;
  HWND panel = nullptr;
  WaitFor([&] { return (panel = FindStandinPanel()) != nullptr; }, 5000);
  return panel;
}

}  // namespace

TEST_CASE("Settings runs VocaroCPL.exe from the tray's folder and the tray waits for it") {
  TrayFolder files(true);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray(files.Tray());
  HWND panel = OpenPanelFromMenu(tray);
  REQUIRE(panel != nullptr);
  HWND callback = tray.CallbackWindow();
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
  // The device goes and comes back while the control panel runs, with no
  // arrival announced.
  REQUIRE(standin::Unplug() == L"");
  REQUIRE(standin::Plug(standin::Arrival::kSilent) == L"");
  CHECK(VisibleMenu() == nullptr);
  CHECK(IconShown(callback));  // the tray did not see the device go

  PostMessageW(panel, WM_CLOSE, 0, 0);
  CHECK(WaitFor([&] { return Responsive(callback); }, 10000));
  // The press that came meanwhile is dropped: no menu opens afterwards.
  CHECK_FALSE(WaitFor([] { return VisibleMenu() != nullptr; }, kQuietPeriod));
  // A press now opens the menu at the cursor of now.
  PostCallback(callback, WM_RBUTTONDOWN);
  HWND menu = WaitForMenu();
  REQUIRE(menu != nullptr);
  RECT rect;
  GetWindowRect(menu, &rect);
  CHECK(rect.left == 500);
  CHECK(rect.top == 420);
  PressKeys(menu, {VK_ESCAPE});
  CHECK(WaitForNoMenu());

  // The tray never saw the device absent: nothing is pushed.
  CHECK_FALSE(WaitFor([] { return !ReadRequests().empty(); }, kQuietPeriod));
  CHECK(IconShown(callback));
}

TEST_CASE("while the control panel runs, the tray answers senders and takes commands only afterwards") {
  TrayFolder files(true);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray(files.Tray());
  HWND panel = OpenPanelFromMenu(tray);
  REQUIRE(panel != nullptr);
  HWND callback = tray.CallbackWindow();
  HWND dialog = tray.Dialog();
  REQUIRE(standin::ClearLog() == L"");
  // What other programs send: a settings broadcast and the logoff query are answered.
  DWORD_PTR answer = 0;
  CHECK(SendMessageTimeoutW(dialog, WM_SETTINGCHANGE, 0, 0, SMTO_NORMAL, 2000, &answer) != 0);
  answer = 0;
  CHECK(SendMessageTimeoutW(dialog, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 2000, &answer) != 0);
  CHECK(answer != 0);  // the tray does not hold up a logoff
  // Commands, posted or sent, take no effect yet: a posted one, and a poll
  // period later a sent one, which comes back at once.
  const auto storedOrSent = [] {
    std::wstring text;
    return StoredText(L"Enable", text) || StoredText(L"Surround", text) || !ReadRequests().empty();
  };
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_BOOST, 0), 0);
  CHECK_FALSE(WaitFor(storedOrSent, PollPeriods(1)));
  CHECK(SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_SURROUND, 0), 0, SMTO_NORMAL,
                            2000, &answer) != 0);
  // The icon's right-button press, sent meanwhile, comes back at once and is dropped.
  SetCursorPos(350, 280);
  CHECK(SendMessageTimeoutW(callback, WM_USER + 1, 1, WM_RBUTTONDOWN, SMTO_NORMAL, 2000,
                            &answer) != 0);
  CHECK_FALSE(WaitFor(storedOrSent, HalfPollPeriods(3)));
  CHECK(VisibleMenu() == nullptr);
  CHECK(FindStandinPanel() != nullptr);

  PostMessageW(panel, WM_CLOSE, 0, 0);
  // Then, in the order they came: Boost, then Virtual 3D; no menu.
  CHECK(WaitFor(
      [] { return StoredTextOr(L"Enable") == L"1" && StoredTextOr(L"Surround") == L"1"; },
      10000));
  std::vector<DriverRequest> log;
  CHECK(WaitFor([&] { return (log = ReadRequests()).size() >= 6; }, 5000));
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(0x4), Activate(),
                                    SetSurroundLevel(4.5), SetEffects(0xC), Activate()});
  CHECK_FALSE(WaitFor([] { return VisibleMenu() != nullptr; }, kQuietPeriod));
  CHECK(WaitForNoMenu());
  CHECK(tray.Running());
}

TEST_CASE("what other programs send while the control panel runs is held once of each kind") {
  TrayFolder files(true);
  REQUIRE_FALSE(files.Folder().empty());
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray(files.Tray());
  HWND panel = OpenPanelFromMenu(tray);
  REQUIRE(panel != nullptr);
  HWND callback = tray.CallbackWindow();
  HWND dialog = tray.Dialog();
  // Settings twice, and a pointer that moves over the icon 5,000 times with
  // three right clicks (press and release) among the moves, after the
  // 1,250th, 2,500th and 3,750th. The press is what opens the menu.
  const auto send = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 2000, &answer) != 0;
  };
  int answered = 0;
  answered += send(dialog, WM_COMMAND, MAKEWPARAM(ID_CONTROL_PANEL, 0), 0);
  for (int move = 1; move <= 5000; ++move) {
    answered += send(callback, WM_USER + 1, 1, WM_MOUSEMOVE);
    if (move % 1250 == 0 && move < 5000) {
      answered += send(callback, WM_USER + 1, 1, WM_RBUTTONDOWN);
      answered += send(callback, WM_USER + 1, 1, WM_RBUTTONUP);
    }
  }
  answered += send(dialog, WM_COMMAND, MAKEWPARAM(ID_CONTROL_PANEL, 0), 0);
  CHECK(answered == 5000 + 3 * 2 + 2);
  CHECK(VisibleMenu() == nullptr);

  // Then what comes: control panels started again, menus opened, until
  // nothing more comes for 2 s. Once the control panel started again has
  // closed, a posted command (Boost Volume) shows how soon the queue is empty.
  SetCursorPos(400, 300);
  PostMessageW(panel, WM_CLOSE, 0, 0);
  int panels = 0;
  int menus = 0;
  DWORD posted = 0;
  DWORD handled = 0;
  const auto boostStored = [&] {
    if (posted != 0 && handled == 0 && StoredTextOr(L"Enable") == L"1") handled = GetTickCount();
    return handled != 0;
  };
  // At most 20 of them: a tray that handled each held message would start
  // two control panels, and one that held the clicks would open menus.
  for (int round = 0; round < 20; ++round) {
    HWND menu = nullptr;
    HWND next = nullptr;
    const bool came = WaitFor(
        [&] {
          boostStored();
          menu = VisibleMenu();
          next = FindStandinPanel();
          return menu != nullptr || (next != nullptr && next != panel);
        },
        2000, 0);
    if (!came) break;
    if (next != nullptr && next != panel) {
      ++panels;
      panel = next;
      PostMessageW(panel, WM_CLOSE, 0, 0);
      if (posted == 0) {
        WaitFor([&] { return FindStandinPanel() == nullptr && Responsive(callback, 50); }, 10000);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_BOOST, 0), 0);
        posted = GetTickCount();
        WaitFor(boostStored, 100, 0);
      }
      continue;
    }
    ++menus;
    PressKeys(menu, {VK_ESCAPE});
    CHECK(WaitForNoMenu());
  }
  WaitFor(boostStored, 10000);
  const unsigned took = (handled != 0 ? handled : GetTickCount()) - posted;
  const std::string outcome = handled != 0 ? "handled" : "not handled in";
  MESSAGE("after the control panel: " << panels << " more control panels, " << menus
                                      << " menus; the command posted after the next panel "
                                      << outcome << " " << took << " ms later");
  CHECK(panels == 1);
  CHECK(menus == 0);
  CHECK(posted != 0);
  CHECK(handled != 0);
  CHECK(handled - posted <= 100);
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
