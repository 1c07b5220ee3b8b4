// tests/support/MessageBoxes.cpp
#include "tests/support/MessageBoxes.h"

#include "tests/support/TopLevelWindows.h"

namespace testsupport {

namespace {
// Works on message boxes through their window class and control ids, so a box of another process
// is handled like one of this program's own; a null box gives an empty text or false.
const int kMessageBoxTextId = 0xFFFF;
}  // namespace

HWND FindMessageBox(const wchar_t *caption, DWORD processId, bool visibleOnly) {
  return FindTopLevelWindow(processId, WindowMatch{caption, L"#32770", visibleOnly});
}

std::wstring MessageBoxText(HWND box) {
  return box != nullptr ? WindowText(GetDlgItem(box, kMessageBoxTextId)) : std::wstring();
}

bool PressMessageBoxButton(HWND box, int button) {
  return box != nullptr && PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                                        reinterpret_cast<LPARAM>(GetDlgItem(box, button))) != 0;
}

}  // namespace testsupport
