// tray/TrayIconWindow.h
// The hidden window that receives the shell's callbacks for the icons of one
// TrayIconManager and forwards each one to the manager's handlers.
#pragma once
#include <windows.h>
#include "framework/Window.h"

class HeldMessages;
class TrayIconManager;

// The callback message of every icon record: wParam the icon id, lParam the
// mouse message.
constexpr UINT WM_TRAY_NOTIFY = WM_USER + 1;

class TrayIconWindow : public framework::Window {
 public:
  TrayIconWindow();
  ~TrayIconWindow() override;

  // A hidden WS_POPUP window of the framework's class; false when it fails.
  bool CreateHidden();
  // Set once the window exists; callbacks before that are ignored.
  void SetOwner(TrayIconManager *owner) { owner_ = owner; }
  // While `held` is given, a callback goes there (which drops it) instead of
  // being handled; null handles callbacks again.
  void HoldCallbacks(HeldMessages *held) { held_ = held; }

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;

 private:
  TrayIconManager *owner_;   // borrowed: the manager that holds this window
  UINT taskbarCreated_;      // "TaskbarCreated", broadcast when the notification area restarts
  HeldMessages *held_;       // borrowed: where callbacks go while the tray waits; null otherwise
};
