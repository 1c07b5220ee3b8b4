// framework/MessageBoxes.cpp
#include "framework/MessageBoxes.h"

namespace framework {

// MessageBoxW pumps messages itself, so timers and paints can still arrive before this returns.
int ShowMessageBox(HWND owner, const wchar_t *text, const wchar_t *caption, UINT type) {
  return MessageBoxW(owner, text, caption, type);
}

}  // namespace framework
