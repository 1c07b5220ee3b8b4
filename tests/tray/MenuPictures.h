// tests/tray/MenuPictures.h
// The tray's pop-up menu as it should be: the items of the one expected
// table (tests/support/TrayMenuLayout.h) with the texts of the resource or
// of a language, and as it should look: drawn by this process from that
// table with the given check marks, and compared pixel for pixel with the
// menu the tray shows.
#pragma once
#include <windows.h>
#include <cstdint>
#include <vector>
#include "tests/support/TrayMenuLayout.h"

namespace traytest {

// Which texts the menu's items carry: the resource's, or the labels of a language.
enum class MenuTexts { kResource, kEnglish, kTraditional, kSimplified };

// The expected table as a loaded menu of those texts would read back.
std::vector<testsupport::MenuItemSeen> ExpectedItems(MenuTexts texts);

struct MenuPicture {
  RECT rect;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};
// Draws a pop-up menu of this process from the expected table, with those
// texts and a check mark at each item of `checked`, at (x, y), as the tray's
// menu should look, and takes its picture.
MenuPicture ReferenceMenu(int x, int y, MenuTexts texts, const std::vector<UINT> &checked);
// Waits until the visible menu `menu` looks like `expected`; the number of
// differing pixels of the last look otherwise (or -1 for another size).
int DifferingPixels(HWND menu, const MenuPicture &expected, DWORD milliseconds = 5000);

}  // namespace traytest
