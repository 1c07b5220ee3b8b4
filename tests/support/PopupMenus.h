// tests/support/PopupMenus.h
// The pop-up menu a program shows (the system's "#32768" window), found and
// driven by keys as a user would.
#pragma once
#include <windows.h>
#include <initializer_list>
#include <vector>

namespace testsupport {

// A visible pop-up menu window of any program, or null.
HWND VisibleMenu();
// Waits for one; null when none showed in time.
HWND WaitForMenu(DWORD milliseconds = 5000);
bool WaitForNoMenu(DWORD milliseconds = 5000);
// Posts a key press (WM_KEYDOWN) to the menu for each key, in order.
void PressKeys(HWND menu, std::initializer_list<WORD> keys);
void PressKeys(HWND menu, const std::vector<WORD> &keys);

}  // namespace testsupport
