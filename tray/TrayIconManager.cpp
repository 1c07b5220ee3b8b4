// tray/TrayIconManager.cpp
#include "tray/TrayIconManager.h"
#include <algorithm>
#include <new>
#include "framework/Menu.h"
#include "framework/Window.h"

// An add refused after 15 ms was answered, so it gives false; one that failed after 4000 ms gives
// true if the area's window exists. Exactly 3000 ms counts as possibly timed out.
bool RefusedAddMayHaveHappened(DWORD waited, bool areaWindowExists) {
  return areaWindowExists && waited >= kShellAnswerTime;
}

TrayIconManager::TrayIconManager() {
  window_.CreateHidden();
  // Set after creation, so callbacks and broadcasts that arrive while the window is being created
  // find no owner and are dropped.
  window_.SetOwner(this);
}

// Each pass erases the front record, which ends the loop. The icons go while their callback window
// still exists, because the shell identifies an icon by window and id.
TrayIconManager::~TrayIconManager() {
  while (!icons_.empty()) RemoveIcon(icons_.front()->uID);
  // Cleared first, so that a message handled during destruction cannot reach a manager that is
  // being torn down.
  window_.SetOwner(nullptr);
  window_.Destroy();
}

void TrayIconManager::OnLButtonDown(UINT, int, int) {}
void TrayIconManager::OnRButtonDown(UINT, int, int) {}
void TrayIconManager::OnMButtonDown(UINT, int, int) {}
void TrayIconManager::OnLButtonUp(UINT, int, int) {}
void TrayIconManager::OnRButtonUp(UINT, int, int) {}
void TrayIconManager::OnMButtonUp(UINT, int, int) {}
void TrayIconManager::OnLButtonDblClk(UINT, int, int) {}
void TrayIconManager::OnRButtonDblClk(UINT, int, int) {}
void TrayIconManager::OnMButtonDblClk(UINT, int, int) {}
void TrayIconManager::OnMouseMove(UINT, int, int) {}

bool TrayIconManager::AddIcon(HICON icon, UINT id, const wchar_t *tip) {
  if (HasIcon(id)) return false;
  std::unique_ptr<NOTIFYICONDATAW> record(new (std::nothrow) NOTIFYICONDATAW());
  if (!record) return false;
  if (icon == nullptr) return false;
  record->hIcon = icon;
  record->hWnd = window_.Handle();
  record->uCallbackMessage = WM_TRAY_NOTIFY;
  record->uID = id;
  record->cbSize = kIconRecordSize;
  record->uFlags = 0;
  // Cuts a longer tip to 127 characters plus the terminator.
  lstrcpynW(record->szTip, tip != nullptr ? tip : L"", ARRAYSIZE(record->szTip));
  // The vector holds pointers, so a record keeps its address as the list grows; a pointer from
  // FindIcon lasts until RemoveIcon erases that record.
  icons_.push_back(std::move(record));
  return true;
}

BOOL TrayIconManager::ShowIcon(UINT id) {
  NOTIFYICONDATAW *record = FindIcon(id);
  if (record == nullptr) return FALSE;
  if (record->uFlags != 0) return Shell_NotifyIconW(NIM_MODIFY, record);
  return Offer(*record);
}

BOOL TrayIconManager::Offer(NOTIFYICONDATAW &record) {
  record.uFlags = kShownIconFlags;
  // Unsigned subtraction keeps the wait right when the tick count wraps: from 0xFFFFFF00 to
  // 0x00000F00 is 0x1000, or 4096 ms.
  const DWORD asked = GetTickCount();
  BOOL added = Shell_NotifyIconW(NIM_ADD, &record);
  // An add can time out while the shell is busy and still have happened: an
  // update succeeds only for an icon the shell has.
  if (!added && RefusedAddMayHaveHappened(GetTickCount() - asked,
                                          FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr)) {
    added = Shell_NotifyIconW(NIM_MODIFY, &record);
  }
  // A notification area that is not ready yet (at logon) refuses the icon:
  // it stays not shown, so that a later ShowIcon adds it again.
  if (!added) record.uFlags = 0;
  MarkRefused(record.uID, !added);
  return added;
}

// Repeated calls change nothing more: an id is listed at most once, so a single erase clears it.
void TrayIconManager::MarkRefused(UINT id, bool refused) {
  const auto found = std::find(refused_.begin(), refused_.end(), id);
  if (refused && found == refused_.end()) refused_.push_back(id);
  if (!refused && found != refused_.end()) refused_.erase(found);
}

bool TrayIconManager::IsIconShown(UINT id) const {
  const NOTIFYICONDATAW *record = FindIcon(id);
  return record != nullptr && record->uFlags != 0;
}

bool TrayIconManager::IsIconRefused(UINT id) const {
  return std::find(refused_.begin(), refused_.end(), id) != refused_.end();
}

BOOL TrayIconManager::HideIcon(UINT id) {
  NOTIFYICONDATAW *record = FindIcon(id);
  if (record == nullptr) return FALSE;
  record->uFlags = 0;
  // Also withdraws a pending request; otherwise RestoreShownIcons would bring back an icon that
  // was hidden after a refusal.
  MarkRefused(id, false);
  return Shell_NotifyIconW(NIM_DELETE, record);
}

BOOL TrayIconManager::RemoveIcon(UINT id) {
  for (auto it = icons_.begin(); it != icons_.end(); ++it) {
    if ((*it)->uID != id) continue;
    (*it)->uFlags = 0;
    MarkRefused(id, false);
    const BOOL deleted = Shell_NotifyIconW(NIM_DELETE, it->get());
    // Frees the record and invalidates the iterator, so the shell call comes before it and the
    // loop returns right after.
    icons_.erase(it);
    return deleted;
  }
  return FALSE;
}

NOTIFYICONDATAW *TrayIconManager::FindIcon(UINT id) const {
  for (const auto &record : icons_) {
    if (record->uID == id) return record.get();
  }
  return nullptr;
}

bool TrayIconManager::HasIcon(UINT id) const { return FindIcon(id) != nullptr; }

BOOL TrayIconManager::TrackMenu(HMENU menu, int x, int y, framework::Window *owner) {
  if (owner == nullptr || owner->Handle() == nullptr) return FALSE;
  // Without the foreground, the menu would not close on a click elsewhere.
  SetForegroundWindow(owner->Handle());
  const BOOL result = framework::Menu::TrackAt(menu, TPM_RIGHTBUTTON, x, y, owner->Handle());
  // The benign message TrackPopupMenu's documentation asks for: it forces the
  // task switch without which the menu, shown again, vanishes at once.
  owner->Post(WM_NULL, 0, 0);
  return result;
}

// With one icon shown, one refused and one hidden, two are offered; if the shell takes just one,
// the result is 1. Offer changes the refused list but not the records, so the loop's iteration
// stays valid.
int TrayIconManager::RestoreShownIcons() {
  int restored = 0;
  for (const auto &record : icons_) {
    if (record->uFlags == 0 && !IsIconRefused(record->uID)) continue;
    if (Offer(*record)) ++restored;
  }
  return restored;
}
