// tests/support/TrayMenuLayout.h
// The tray's pop-up menu as the tests expect it: one table of its items in
// order, with their command ids, the texts of menu 129 and the labels shown
// at run time. Every test that looks at the menu (the resource, the loaded
// menu, the picture of the open menu, the keys that choose an item) reads
// this table; an item with items of its own is a submenu.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testsupport {

// The label of an item whose run-time text is its resource text.
constexpr int kNoLabel = -1;

struct ExpectedMenuItem {
  UINT id;                      // command id; 0 for a separator and a submenu
  const wchar_t *resourceText;  // the text in menu 129; null for a separator
  int label;                    // LabelId of the text shown at run time, or kNoLabel
  std::vector<ExpectedMenuItem> submenu;  // in order; empty for any other item
  bool Separator() const { return resourceText == nullptr; }
};

// The pop-up's own text in the resource; never shown.
extern const wchar_t kTrayMenuTitle[];
// The items of the pop-up, in order.
const std::vector<ExpectedMenuItem> &ExpectedTrayMenu();

// The key presses that choose the item of that command id in the open
// pop-up, as a user would: Down once more than the selectable items before
// it (separators are passed over), Right into a submenu and Down for each
// selectable item before it there, then Enter. Empty for an id not there.
std::vector<WORD> KeysToChoose(UINT id);

// An item of a loaded menu, read back by position.
struct MenuItemSeen {
  UINT id = 0;  // 0 for a separator and a submenu
  std::wstring text;
  bool separator = false;
  std::vector<MenuItemSeen> submenu;
};
bool operator==(const MenuItemSeen &a, const MenuItemSeen &b);
std::vector<MenuItemSeen> ReadMenu(HMENU popup);

}  // namespace testsupport
