// tests/support/MessageBoxes.h
// The message boxes a program shows: found by caption, read and answered as
// a user would.
#pragma once
#include <windows.h>
#include <string>

namespace testsupport {

// A message box (a "#32770" top-level window) with caption `caption`, of
// process `processId` (of any process for 0); hidden ones are found too
// unless `visibleOnly`. Null when there is none.
HWND FindMessageBox(const wchar_t *caption, DWORD processId = 0, bool visibleOnly = false);

// The box's text: its static control 0xFFFF, read by WM_GETTEXT.
std::wstring MessageBoxText(HWND box);

// Presses button `button` (IDOK, IDCANCEL, IDYES ...) as a click does: the
// box ends and its MessageBox call returns that id. Posted, so it returns at once.
bool PressMessageBoxButton(HWND box, int button = IDOK);

}  // namespace testsupport
