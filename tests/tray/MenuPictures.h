// tests/tray/MenuPictures.h
// The tray's pop-up menu as it should look: drawn by this process with the
// given texts and check marks, and compared pixel for pixel with the menu
// the tray shows.
#pragma once
#include <windows.h>
#include <cstdint>
#include <vector>

namespace traytest {

struct MenuPicture {
  RECT rect;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};
// Draws a pop-up menu of this process with the given texts and check marks
// (and the "Equalizer" submenu item after them)
// at (x, y), as the tray's menu should look, and takes its picture.
MenuPicture ReferenceMenu(int x, int y, const wchar_t *settings, const wchar_t *boost,
                          bool boostChecked, const wchar_t *surround, bool surroundChecked);
// Waits until the visible menu `menu` looks like `expected`; the number of
// differing pixels of the last look otherwise (or -1 for another size).
int DifferingPixels(HWND menu, const MenuPicture &expected, DWORD milliseconds = 5000);

}  // namespace traytest
