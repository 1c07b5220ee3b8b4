// tests/support/OneWindowProgram.cpp
#include "tests/support/OneWindowProgram.h"

namespace testsupport {

namespace {

// Gives the calling thread one window and stays in its message loop until that window is gone.
// RunOneWindow registers a class around WindowProc and creates the window; its destruction makes
// WindowProc post WM_QUIT, which ends the loop.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int RunOneWindow(HINSTANCE instance, const OneWindow &window) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = window.className;
  if (RegisterClassW(&windowClass) == 0) return 1;
  HWND made = CreateWindowExW(0, window.className, window.title, window.style, window.x, window.y,
                              window.width, window.height, nullptr, nullptr, instance, nullptr);
  if (made == nullptr) return 1;
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace testsupport
