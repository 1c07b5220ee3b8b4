// tests/support/TopLevelWindows.h
// Finding the top-level windows of a program, and reading a window's text.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testsupport {

// What a window must be to match; a null text matches any.
struct WindowMatch {
  const wchar_t *caption = nullptr;    // the whole caption, letter case included
  const wchar_t *className = nullptr;  // the whole class name ("#32770" for dialogs)
  bool visibleOnly = false;            // else hidden windows match too
};

// The matching top-level windows of process `processId` (of every process
// for 0), topmost first.
std::vector<HWND> FindTopLevelWindows(DWORD processId, const WindowMatch &match);
// The first of them, or null.
HWND FindTopLevelWindow(DWORD processId, const WindowMatch &match);

// A window's text by WM_GETTEXT, whatever its length: unlike GetWindowTextW it
// also asks a control of another process.
std::wstring WindowText(HWND window);

}  // namespace testsupport
