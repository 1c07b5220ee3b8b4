// tray/TrayIconWindow.cpp
#include "tray/TrayIconWindow.h"
#include "tray/HeldMessages.h"
#include "tray/MessageFilter.h"
#include "tray/TrayIconManager.h"
#include "tray/TrayMouseDispatch.h"

TrayIconWindow::TrayIconWindow()
    : owner_(nullptr), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")), held_(nullptr) {
  // Elevated on Vista and 7, the shell's broadcast would not reach us.
  AllowThroughMessageFilter(taskbarCreated_, LookUpChangeWindowMessageFilter());
}

// The framework's base destructor would only reach the base handlers.
TrayIconWindow::~TrayIconWindow() { Destroy(); }

bool TrayIconWindow::CreateHidden() {
  return Create(0, L"", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                nullptr, nullptr);
}

bool TrayIconWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  if (message == WM_TRAY_NOTIFY) {
    // Sent by another thread while the tray waits: given to what is held,
    // which drops it (HeldMessages).
    if (held_ != nullptr) {
      held_->Hold(MSG{Handle(), message, wParam, lParam, 0, {0, 0}});
      result = 0;
      return true;
    }
    // The position when the message is handled, not when the event happened.
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    if (owner_ != nullptr) {
      DispatchTrayMouseMessage(*owner_, static_cast<UINT>(lParam), static_cast<UINT>(wParam),
                               cursor.x, cursor.y);
    }
    result = 0;
    return true;
  }
  // A restarted notification area has lost every icon, and one that was not
  // ready takes icons now: put the shown ones back, offer the refused ones.
  if (taskbarCreated_ != 0 && message == taskbarCreated_) {
    if (owner_ != nullptr) owner_->RestoreShownIcons();
    result = 0;
    return true;
  }
  return Window::OnMessage(message, wParam, lParam, result);
}
