// tests/tools/TrayProbe.cpp
// A command-line probe of the running VocaroTray for the script tests and
// the demo: wait for its icon, open its menu, wait for it, choose "Settings",
// open its "Equalizer" submenu, close the menu, end the tray.
//   TrayProbe wait-icon | open-menu | wait-menu | settings | curves | close-menu | close
// Exit status 0 when the condition was met within its deadline.
#include <windows.h>
#include <cstdio>
#include <string>
#include <vector>
#include "resources/tray/TrayResourceIds.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/TrayMenuLayout.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/tray/TrayProcess.h"

using namespace testsupport;
using traytest::FindTrayWindows;
using traytest::kTrayProgram;
using traytest::PostCallback;
using traytest::TrayWindows;

namespace {

// The first running tray's id, or 0. The probe only looks: a tray it
// leaves running goes on running.
DWORD TrayId() {
  const std::vector<DWORD> ids = ProcessIdsNamed(kTrayProgram);
  return ids.empty() ? 0 : ids.front();
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: TrayProbe wait-icon|open-menu|wait-menu|settings|curves|close-menu|close\n");
    return 2;
  }
  const std::wstring command = argv[1];
  if (command == L"wait-icon") {
    const bool shown =
        WaitFor([] { return IconShown(FindTrayWindows(TrayId()).callback); }, 15000);
    std::printf(shown ? "icon shown\n" : "no icon\n");
    return shown ? 0 : 1;
  }
  if (command == L"wait-menu") {
    HWND menu = WaitForMenu(10000);
    if (menu == nullptr) {
      std::printf("no menu\n");
      return 1;
    }
    RECT rect;
    GetWindowRect(menu, &rect);
    std::printf("menu at %ld,%ld size %ldx%ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    return 0;
  }
  if (command == L"open-menu") {
    // What the notification area sends for a right-button press on the icon.
    const TrayWindows windows = FindTrayWindows(TrayId());
    if (windows.callback == nullptr) return 1;
    PostCallback(windows.callback, WM_RBUTTONDOWN);
    return WaitForMenu(10000) != nullptr ? 0 : 1;
  }
  if (command == L"settings") {
    HWND menu = VisibleMenu();
    if (menu == nullptr) return 1;
    PressKeys(menu, KeysToChoose(ID_CONTROL_PANEL));
    return WaitForNoMenu() ? 0 : 1;
  }
  if (command == L"curves") {
    // The submenu is a second menu window beside the first: "curves at X,Y size WxH".
    HWND menu = VisibleMenu();
    if (menu == nullptr) return 1;
    traytest::OpenCurves(menu);
    HWND curves = nullptr;
    WaitFor([&] {
      curves = FindWindowExW(nullptr, nullptr, L"#32768", nullptr);
      while (curves != nullptr && (curves == menu || !IsWindowVisible(curves)))
        curves = FindWindowExW(nullptr, curves, L"#32768", nullptr);
      return curves != nullptr;
    }, 5000);
    if (curves == nullptr) return 1;
    Sleep(300);  // drawn
    RECT rect;
    GetWindowRect(curves, &rect);
    std::printf("curves at %ld,%ld size %ldx%ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    return 0;
  }
  if (command == L"close-menu") {
    // Esc closes an open submenu first, then the menu: one at a time.
    return WaitFor([] {
      HWND menu = VisibleMenu();
      if (menu != nullptr) PressKeys(menu, {VK_ESCAPE});
      return menu == nullptr;
    }, 5000, 200) ? 0 : 1;
  }
  if (command == L"close") {
    // WM_CLOSE ends the host dialog: the icon goes with the clean end.
    const DWORD tray = TrayId();
    if (tray == 0) return 0;
    const TrayWindows windows = FindTrayWindows(tray);
    if (windows.dialog != nullptr) PostMessageW(windows.dialog, WM_CLOSE, 0, 0);
    const bool ended = WaitFor([] { return TrayId() == 0; }, 10000);
    std::printf(ended ? "tray ended\n" : "tray still running\n");
    return ended ? 0 : 1;
  }
  std::fprintf(stderr, "unknown command\n");
  return 2;
}
