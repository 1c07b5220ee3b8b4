// tests/tray/TrayProbe.cpp
// A command-line probe of the running VocaroTray for the script tests and
// the demo: wait for its icon, open its menu, wait for it, choose "Settings",
// close the menu, end the tray.
//   TrayProbe wait-icon | open-menu | wait-menu | settings | close-menu | close
// Exit status 0 when the condition was met within its deadline.
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include "TrayTestSupport.h"

using namespace traytest;

namespace {

struct Windows {
  DWORD process;
  HWND dialog = nullptr;
  HWND callback = nullptr;
};

BOOL CALLBACK Collect(HWND window, LPARAM context) {
  Windows &w = *reinterpret_cast<Windows *>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != w.process) return TRUE;
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (!wcscmp(name, L"#32770")) w.dialog = window;
  if (!wcscmp(name, L"VocaroFrameworkWindow")) w.callback = window;
  return TRUE;
}

Windows TrayWindows() {
  Windows w;
  w.process = FindTrayProcess();
  if (w.process != 0) EnumWindows(Collect, reinterpret_cast<LPARAM>(&w));
  return w;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: TrayProbe wait-icon|open-menu|wait-menu|settings|close-menu|close\n");
    return 2;
  }
  const std::wstring command = argv[1];
  if (command == L"wait-icon") {
    const bool shown = WaitFor([] { return IconShown(TrayWindows().callback); }, 15000);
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
    const Windows w = TrayWindows();
    if (w.callback == nullptr) return 1;
    PostCallback(w.callback, WM_RBUTTONDOWN);
    return WaitForMenu(10000) != nullptr ? 0 : 1;
  }
  if (command == L"settings") {
    // "Settings" is the menu's first item.
    HWND menu = VisibleMenu();
    if (menu == nullptr) return 1;
    PressKeys(menu, {VK_DOWN, VK_RETURN});
    return WaitForNoMenu() ? 0 : 1;
  }
  if (command == L"close-menu") {
    if (HWND menu = VisibleMenu()) PressKeys(menu, {VK_ESCAPE});
    return WaitForNoMenu() ? 0 : 1;
  }
  if (command == L"close") {
    // WM_CLOSE ends the host dialog: the icon goes with the clean end.
    const Windows w = TrayWindows();
    if (w.process == 0) return 0;
    if (w.dialog != nullptr) PostMessageW(w.dialog, WM_CLOSE, 0, 0);
    const bool ended = WaitFor([] { return FindTrayProcess() == 0; }, 10000);
    std::printf(ended ? "tray ended\n" : "tray still running\n");
    return ended ? 0 : 1;
  }
  std::fprintf(stderr, "unknown command\n");
  return 2;
}
