// tests/support/TrayMenuLayout.cpp
#include "tests/support/TrayMenuLayout.h"
#include "core/LabelTable.h"
#include "resources/tray/TrayResourceIds.h"

namespace testsupport {

const wchar_t kTrayMenuTitle[] = L"Vocaro";

const std::vector<ExpectedMenuItem> &ExpectedTrayMenu() {
  static const std::vector<ExpectedMenuItem> items = {
      {ID_CONTROL_PANEL, L"Control Panel", LBL_SETTINGS, {}},
      {0, nullptr, kNoLabel, {}},
      {ID_ENABLE_BOOST, L"Enable Boost", LBL_BOOST_VOLUME, {}},
      {ID_ENABLE_SURROUND, L"Enable Surround", LBL_VIRTUAL_3D, {}},
      {0, L"Equalizer", LBL_EQUALIZER,
       {{ID_CURVE_POP, L"POP", LBL_POP, {}},
        {ID_CURVE_LIVE, L"LIVE", LBL_LIVE, {}},
        {ID_CURVE_ROCK, L"Rock", LBL_ROCK, {}},
        {ID_CURVE_DANCE, L"Dance", LBL_DANCE, {}},
        {ID_CURVE_JAZZ, L"Jazz", LBL_JAZZ, {}},
        {ID_CURVE_CLASSICAL, L"Classical", LBL_CLASSICAL, {}},
        {ID_CURVE_FLAT, L"Flat", LBL_FLAT, {}},
        {ID_CURVE_PIANO, L"Piano", LBL_PIANO, {}},
        {ID_CURVE_CUSTOM, L"Custom", LBL_CUSTOM, {}}}},
  };
  return items;
}

namespace {

// The keys to `id` among `items`, appended to `keys`; false when it is not there.
bool KeysWithin(const std::vector<ExpectedMenuItem> &items, UINT id, int downsBefore,
                std::vector<WORD> &keys) {
  int downs = downsBefore;
  for (const ExpectedMenuItem &item : items) {
    if (item.Separator()) continue;
    ++downs;
    if (!item.submenu.empty()) {
      std::vector<WORD> inner;
      // Right opens the submenu with its first item chosen.
      if (KeysWithin(item.submenu, id, -1, inner)) {
        keys.insert(keys.end(), downs, VK_DOWN);
        keys.push_back(VK_RIGHT);
        keys.insert(keys.end(), inner.begin(), inner.end());
        return true;
      }
    } else if (item.id == id) {
      keys.insert(keys.end(), downs, VK_DOWN);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<WORD> KeysToChoose(UINT id) {
  std::vector<WORD> keys;
  if (!KeysWithin(ExpectedTrayMenu(), id, 0, keys)) return {};
  keys.push_back(VK_RETURN);
  return keys;
}

bool operator==(const MenuItemSeen &a, const MenuItemSeen &b) {
  return a.id == b.id && a.text == b.text && a.separator == b.separator && a.submenu == b.submenu;
}

std::vector<MenuItemSeen> ReadMenu(HMENU popup) {
  std::vector<MenuItemSeen> items;
  const int count = GetMenuItemCount(popup);
  for (int position = 0; position < count; ++position) {
    MenuItemSeen item;
    wchar_t text[128] = {};
    GetMenuStringW(popup, position, text, 128, MF_BYPOSITION);
    item.text = text;
    // For an item that opens a submenu, GetMenuState's high byte is the
    // submenu's item count, not flags: only the low byte is the item's.
    HMENU submenu = GetSubMenu(popup, position);
    const UINT state = GetMenuState(popup, position, MF_BYPOSITION);
    item.separator = submenu == nullptr && (state & MF_SEPARATOR) != 0;
    if (submenu != nullptr) {
      item.submenu = ReadMenu(submenu);
    } else if (!item.separator) {
      item.id = GetMenuItemID(popup, position);
    }
    items.push_back(item);
  }
  return items;
}

}  // namespace testsupport
