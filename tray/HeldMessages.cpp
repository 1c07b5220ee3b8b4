// tray/HeldMessages.cpp
#include "tray/HeldMessages.h"
#include "tray/TrayIconWindow.h"

namespace {

bool Dropped(const MSG &message) {
  return message.message == WM_TIMER || message.message == WM_TRAY_NOTIFY;
}

// Two commands of one id to one window.
bool SameKind(const MSG &held, const MSG &message) {
  // Only the id in the low word counts: the notification code in the high word and lParam may
  // differ, and the newer message's values win.
  return held.hwnd == message.hwnd && message.message == WM_COMMAND &&
         held.message == WM_COMMAND && LOWORD(held.wParam) == LOWORD(message.wParam);
}

}  // namespace

void HeldMessages::Hold(const MSG &message) {
  if (Dropped(message)) return;
  for (MSG &held : held_) {
    if (SameKind(held, message)) {
      held = message;
      return;
    }
  }
  held_.push_back(message);
}

void HeldMessages::Release() {
  std::vector<MSG> held;
  // Emptied before anything is posted, so the list being walked cannot change under the loop.
  held.swap(held_);
  for (const MSG &message : held) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
    } else if (message.hwnd == nullptr) {
      // A thread message has no window to go to, so Release must run on the thread that took it
      // in.
      PostThreadMessageW(GetCurrentThreadId(), message.message, message.wParam, message.lParam);
    } else {
      PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
    }
  }
}
