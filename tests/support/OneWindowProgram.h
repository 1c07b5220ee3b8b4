// tests/support/OneWindowProgram.h
// The whole of a small program of one window, for the programs that tests
// and benchmarks start in place of bigger ones: a window class of its own,
// one window, and a message loop until the window is destroyed (WM_CLOSE).
#pragma once
#include <windows.h>

namespace testsupport {

struct OneWindow {
  const wchar_t *className;
  const wchar_t *title;
  DWORD style;
  int x, y, width, height;
};

// Registers the class, makes the window and dispatches this thread's
// messages until the window is destroyed: 0 then, 1 when it cannot be made.
int RunOneWindow(HINSTANCE instance, const OneWindow &window);

}  // namespace testsupport
