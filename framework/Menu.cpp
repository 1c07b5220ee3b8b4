// framework/Menu.cpp
#include "framework/Menu.h"
#include "framework/Module.h"

namespace framework {

Menu::~Menu() {
  if (menu_ != nullptr) DestroyMenu(menu_);
}

// The source is emptied so that only one destructor passes the handle to DestroyMenu.
Menu::Menu(Menu &&other) noexcept : menu_(other.menu_) { other.menu_ = nullptr; }

Menu &Menu::operator=(Menu &&other) noexcept {
  // Detach empties the source before Attach destroys the menu held here, so the moved handle has a
  // single owner throughout.
  if (this != &other) Attach(other.Detach());
  return *this;
}

bool Menu::LoadFromResource(UINT id) {
  // Loading comes before replacing, so a failed load leaves the current menu in place.
  HMENU loaded = LoadMenuW(ModuleInstance(), MAKEINTRESOURCEW(id));
  if (loaded == nullptr) return false;
  Attach(loaded);
  return true;
}

void Menu::Attach(HMENU owned) {
  // Attaching the handle already held must not destroy it, or menu_ would name a dead menu.
  if (menu_ != nullptr && menu_ != owned) DestroyMenu(menu_);
  menu_ = owned;
}

HMENU Menu::Detach() {
  HMENU menu = menu_;
  menu_ = nullptr;
  return menu;
}

bool Menu::ModifyByCommand(UINT id, const wchar_t *text) {
  // The first id finds the item and the second is the id it has afterwards.
  return menu_ != nullptr && ModifyMenuW(menu_, id, MF_BYCOMMAND | MF_STRING, id, text) != 0;
}

bool Menu::SetTextByPosition(HMENU popup, UINT position, const wchar_t *text) {
  MENUITEMINFOW item = {};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<wchar_t *>(text);
  return popup != nullptr && SetMenuItemInfoW(popup, position, TRUE, &item) != 0;
}

bool Menu::SetRadioItemByCommand(UINT id, const wchar_t *text) {
  MENUITEMINFOW item = {};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING | MIIM_FTYPE;
  item.fType = MFT_STRING | MFT_RADIOCHECK;
  item.dwTypeData = const_cast<wchar_t *>(text);
  return menu_ != nullptr && SetMenuItemInfoW(menu_, id, FALSE, &item) != 0;
}

DWORD Menu::CheckByCommand(UINT id, bool checked) {
  if (menu_ == nullptr) return static_cast<DWORD>(-1);
  return CheckMenuItem(menu_, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool Menu::IsCheckedByCommand(UINT id) const {
  if (menu_ == nullptr) return false;
  const UINT state = GetMenuState(menu_, id, MF_BYCOMMAND);
  // A missing item gives -1, which has every bit set, so testing MF_CHECKED alone would report it
  // as checked.
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

HMENU Menu::SubMenu(int position) const {
  return menu_ != nullptr ? GetSubMenu(menu_, position) : nullptr;
}

BOOL Menu::TrackAt(HMENU popup, UINT flags, int x, int y, HWND owner) {
  return TrackPopupMenu(popup, flags, x, y, 0, owner, nullptr);
}

}  // namespace framework
