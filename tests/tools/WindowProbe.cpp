// tests/tools/WindowProbe.cpp
// Drives a program's top-level window from the command line, for script tests
// and the demo:
//   WindowProbe wait CAPTION            the window exists (15 s)
//   WindowProbe gone CAPTION            the window has gone (15 s)
//   WindowProbe click CAPTION ID X Y    a left click at client X,Y of control ID
//   WindowProbe drag CAPTION ID X0 Y0 X1 Y1   a drag with the left button from X0,Y0 to X1,Y1
//   WindowProbe close CAPTION           WM_CLOSE to the window
//   WindowProbe rect CAPTION            prints the window's screen rectangle,
//                                       caption and frame included:
//                                       "LEFT TOP RIGHT BOTTOM"
// Exit status 0 when the command did its job.
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include "tests/support/Poll.h"

using testsupport::WaitFor;

namespace {

int Usage() {
  std::fprintf(stderr, "usage: WindowProbe wait|gone|close|rect CAPTION | click CAPTION ID X Y | drag CAPTION ID X0 Y0 X1 Y1\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc < 3) return Usage();
  const wchar_t *command = argv[1];
  const wchar_t *caption = argv[2];
  auto find = [caption] { return FindWindowW(nullptr, caption); };

  if (!wcscmp(command, L"wait") && argc == 3) return WaitFor([&] { return find() != nullptr; }, 15000) ? 0 : 1;
  if (!wcscmp(command, L"gone") && argc == 3) return WaitFor([&] { return find() == nullptr; }, 15000) ? 0 : 1;
  if (!wcscmp(command, L"close") && argc == 3) {
    HWND window = find();
    return window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (!wcscmp(command, L"rect") && argc == 3) {
    HWND window = find();
    RECT rect;
    if (window == nullptr || !GetWindowRect(window, &rect)) return 1;
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    return 0;
  }
  if (!wcscmp(command, L"drag") && argc == 8) {
    HWND window = find();
    HWND control = window != nullptr ? GetDlgItem(window, _wtoi(argv[3])) : nullptr;
    if (control == nullptr) return 1;
    const int x0 = _wtoi(argv[4]), y0 = _wtoi(argv[5]), x1 = _wtoi(argv[6]), y1 = _wtoi(argv[7]);
    PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(x0, y0));
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    // The pointer's way in ten steps, as a hand moves it.
    for (int step = 1; step <= 10; ++step)
      PostMessageW(control, WM_MOUSEMOVE, MK_LBUTTON,
                   MAKELPARAM(x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
    return 0;
  }
  if (!wcscmp(command, L"click") && argc == 6) {
    HWND window = find();
    HWND control = window != nullptr ? GetDlgItem(window, _wtoi(argv[3])) : nullptr;
    if (control == nullptr) return 1;
    const LPARAM at = MAKELPARAM(_wtoi(argv[4]), _wtoi(argv[5]));
    PostMessageW(control, WM_MOUSEMOVE, 0, at);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
    return 0;
  }
  return Usage();
}
