// tests/support/PopupMenus.cpp
#include "tests/support/PopupMenus.h"

#include "tests/support/Poll.h"

namespace testsupport {

// Looks the menu up by window class afresh on each call; both waits poll this lookup through
// WaitFor.
HWND VisibleMenu() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

HWND WaitForMenu(DWORD milliseconds) {
  HWND menu = nullptr;
  // Keeps the handle that passed the test, so no second lookup can miss it.
  WaitFor([&] { return (menu = VisibleMenu()) != nullptr; }, milliseconds);
  return menu;
}

bool WaitForNoMenu(DWORD milliseconds) {
  return WaitFor([] { return VisibleMenu() == nullptr; }, milliseconds);
}

void PressKeys(HWND menu, std::initializer_list<WORD> keys) {
  PressKeys(menu, std::vector<WORD>(keys));
}

void PressKeys(HWND menu, const std::vector<WORD> &keys) {
  for (WORD key : keys) PostMessageW(menu, WM_KEYDOWN, key, 0);
}

}  // namespace testsupport
