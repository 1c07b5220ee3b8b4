// tray/TrayIconManager.h
// Notification-area icons of one program: the records, the shell calls that
// add, update and delete them, and ten mouse handlers that the hidden
// callback window calls. The handlers do nothing here; derived classes
// override the ones they need.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <memory>
#include <vector>
#include "tray/TrayIconWindow.h"

namespace framework {
class Window;
}

// Records go to the shell in the layout with a 128-character tip that
// Windows 2000 knows (cbSize 936). MinGW-w64 always declares the longer
// layout with guidItem; the shell reads only cbSize bytes of it.
constexpr DWORD kIconRecordSize = NOTIFYICONDATAW_V2_SIZE;
static_assert(kIconRecordSize == 936, "icon records are the 936-byte NOTIFYICONDATAW");

// uFlags of a record while its icon is in the notification area; 0 otherwise.
constexpr UINT kShownIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Shell_NotifyIconW hands a request to the notification area with a timed
// send that gives up after 4 s (XP) or 7 s (Vista and later), and then fails
// even when the area goes on to take the icon. A refusal that came back
// sooner than this was the area's own answer.
constexpr DWORD kShellAnswerTime = 3000;

// Whether an add that failed after `waited` ms may still have happened, so
// that an update can tell: not when the area answered in time, and not when
// there is no notification-area window at all.
bool RefusedAddMayHaveHappened(DWORD waited, bool areaWindowExists);

class TrayIconManager {
 public:
  // Creates the hidden callback window; no icon exists yet.
  TrayIconManager();
  // Removes every icon (head first), then destroys the window.
  virtual ~TrayIconManager();
  TrayIconManager(const TrayIconManager &) = delete;
  TrayIconManager &operator=(const TrayIconManager &) = delete;

  // The handlers, in their fixed slot order: icon id and the cursor's screen position.
  virtual void OnLButtonDown(UINT id, int x, int y);
  virtual void OnRButtonDown(UINT id, int x, int y);
  virtual void OnMButtonDown(UINT id, int x, int y);
  virtual void OnLButtonUp(UINT id, int x, int y);
  virtual void OnRButtonUp(UINT id, int x, int y);
  virtual void OnMButtonUp(UINT id, int x, int y);
  virtual void OnLButtonDblClk(UINT id, int x, int y);
  virtual void OnRButtonDblClk(UINT id, int x, int y);
  virtual void OnMButtonDblClk(UINT id, int x, int y);
  virtual void OnMouseMove(UINT id, int x, int y);

  // Makes the record of an icon, not shown. False, adding nothing, when the
  // id has a record already, the icon is null or memory runs out.
  bool AddIcon(HICON icon, UINT id, const wchar_t *tip);
  // NIM_ADD when the icon is not shown, NIM_MODIFY when it is; the shell's
  // result, 0 when the id has no record. A refused add leaves the record
  // not shown and marked refused; after an add that may have timed out, an
  // update asks whether the shell has the icon all the same.
  BOOL ShowIcon(UINT id);
  // True while the record is marked shown: the shell took it.
  bool IsIconShown(UINT id) const;
  // True while the shell refuses an icon that ShowIcon was asked for.
  bool IsIconRefused(UINT id) const;
  // NIM_DELETE; the record stays for a later ShowIcon. 0 without a record.
  BOOL HideIcon(UINT id);
  // NIM_DELETE and the record is freed; the deletion's result, 0 without a record.
  BOOL RemoveIcon(UINT id);
  // The first record with the id (borrowed), or null.
  NOTIFYICONDATAW *FindIcon(UINT id) const;
  bool HasIcon(UINT id) const;

  // Brings the owner to the foreground and runs `menu` at (x, y) for it; the
  // chosen item reaches the owner as WM_COMMAND; then posts WM_NULL to the
  // owner. 0 without an owner.
  BOOL TrackMenu(HMENU menu, int x, int y, framework::Window *owner);

  // After the notification area restarted, or became ready: NIM_ADD again
  // for every shown record and every refused one; one it refuses is marked
  // not shown and refused. The number the shell took.
  int RestoreShownIcons();

  // While `held` is given, callbacks that other threads send go there, which
  // drops them as it drops posted ones (HeldMessages); null handles them again.
  void HoldCallbacks(HeldMessages *held) { window_.HoldCallbacks(held); }

  HWND WindowHandle() const { return window_.Handle(); }

 private:
  // NIM_ADD, and NIM_MODIFY after an add that may have timed out; marks the
  // record shown or not shown and refused. The shell's result.
  BOOL Offer(NOTIFYICONDATAW &record);
  void MarkRefused(UINT id, bool refused);

  TrayIconWindow window_;
  std::vector<std::unique_ptr<NOTIFYICONDATAW>> icons_;  // in the order added
  std::vector<UINT> refused_;  // ids asked to be shown that the shell refused
};
