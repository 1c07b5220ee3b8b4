// framework/Menu.h
// A menu handle with one owner (DestroyMenu), and the operations on it.
#pragma once
#include <windows.h>

namespace framework {

class Menu {
 public:
  Menu() = default;
  explicit Menu(HMENU owned) : menu_(owned) {}
  ~Menu();
  Menu(const Menu &) = delete;
  Menu &operator=(const Menu &) = delete;
  Menu(Menu &&other) noexcept;
  Menu &operator=(Menu &&other) noexcept;

  // Loads menu resource `id` of the program, replacing what was held.
  bool LoadFromResource(UINT id);
  void Attach(HMENU owned);  // takes ownership, destroying what was held
  HMENU Detach();            // gives up ownership
  HMENU Handle() const { return menu_; }

  // Replaces the text of the item with command `id`, keeping the id.
  bool ModifyByCommand(UINT id, const wchar_t *text);
  // Replaces the text of the item at `position` of `popup` (a pop-up item
  // keeps its pop-up).
  static bool SetTextByPosition(HMENU popup, UINT position, const wchar_t *text);
  // Replaces the text of the item with command `id` and draws its check as
  // a bullet (MFT_RADIOCHECK).
  bool SetRadioItemByCommand(UINT id, const wchar_t *text);
  // Checks or unchecks the item with command `id`; the previous state
  // (MF_CHECKED or MF_UNCHECKED), or (DWORD)-1 when there is no such item.
  DWORD CheckByCommand(UINT id, bool checked);
  // True when the item with command `id` is checked.
  bool IsCheckedByCommand(UINT id) const;
  // The pop-up at `position` (borrowed: it belongs to this menu), or null.
  HMENU SubMenu(int position) const;

  // Runs `popup` at screen point (x, y) for `owner`; the chosen item reaches
  // the owner as WM_COMMAND (or is returned with TPM_RETURNCMD). The owner
  // should be the foreground window, or the menu does not close when the user
  // clicks elsewhere.
  static BOOL TrackAt(HMENU popup, UINT flags, int x, int y, HWND owner);

 private:
  HMENU menu_ = nullptr;
};

}  // namespace framework
