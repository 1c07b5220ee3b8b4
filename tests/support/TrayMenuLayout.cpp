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
    item.separator = (GetMenuState(popup, position, MF_BYPOSITION) & MF_SEPARATOR) != 0;
    if (HMENU submenu = GetSubMenu(popup, position)) {
      item.submenu = ReadMenu(submenu);
    } else if (!item.separator) {
      item.id = GetMenuItemID(popup, position);
    }
    items.push_back(item);
  }
  return items;
}

}  // namespace testsupport
