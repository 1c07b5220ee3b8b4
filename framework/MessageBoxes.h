// framework/MessageBoxes.h
// Message boxes.
#pragma once
#include <windows.h>

namespace framework {

// Shows a modal message box owned by `owner` (may be null); returns the
// button's id (IDOK ...), or 0 when the box could not be shown.
int ShowMessageBox(HWND owner, const wchar_t *text, const wchar_t *caption, UINT type);

}  // namespace framework
