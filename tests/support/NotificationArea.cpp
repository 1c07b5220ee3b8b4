// tests/support/NotificationArea.cpp
#include "tests/support/NotificationArea.h"

#include <shellapi.h>

namespace testsupport {

bool IconShown(HWND owner, UINT id) {
  if (owner == nullptr) return false;
  NOTIFYICONDATAW probe = {};
  probe.cbSize = NOTIFYICONDATAW_V2_SIZE;
  probe.hWnd = owner;
  probe.uID = id;
  probe.uFlags = 0;
  return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

bool DeleteIconBehindOwner(HWND owner, UINT id) {
  NOTIFYICONDATAW record = {};
  record.cbSize = NOTIFYICONDATAW_V2_SIZE;
  record.hWnd = owner;
  record.uID = id;
  return Shell_NotifyIconW(NIM_DELETE, &record) != FALSE;
}

FakeNotificationArea::FakeNotificationArea(BOOL addResult, BOOL modifyResult, DWORD answerDelay)
    : addResult_(addResult), modifyResult_(modifyResult), answerDelay_(answerDelay) {
  // A window class can be registered only once per process, so later objects reuse it; after a
  // failed registration the next object tries again.
  static ATOM registered = 0;
  if (registered == 0) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Shell_TrayWnd";
    registered = RegisterClassW(&windowClass);
  }
  // Topmost and new: found before any other window of the class.
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"Shell_TrayWnd", L"", WS_POPUP, 0,
                            0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Messages sent during CreateWindowExW arrive before this pointer is set, which is why Proc has
  // to cope with a null `self`.
  if (window_ != nullptr) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FakeNotificationArea::~FakeNotificationArea() { Close(); }

// Clearing the pointer first keeps messages sent during destruction away from this object. A
// second call does nothing, so the destructor may follow an explicit Close. It must run on the
// thread that made the window, since DestroyWindow fails on any other.
void FakeNotificationArea::Close() {
  if (window_ == nullptr) return;
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  window_ = nullptr;
}

void FakeNotificationArea::Answer(BOOL addResult, BOOL modifyResult, DWORD answerDelay) {
  addResult_ = addResult;
  modifyResult_ = modifyResult;
  answerDelay_ = answerDelay;
}

int FakeNotificationArea::Count(DWORD message) const {
  // NIM_ADD, NIM_MODIFY and NIM_DELETE are 0, 1 and 2 and index the array directly; other messages
  // aren't counted.
  return message < 3 ? counts_[message] : 0;
}

LRESULT CALLBACK FakeNotificationArea::Proc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto *self = reinterpret_cast<FakeNotificationArea *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COPYDATA && self != nullptr) {
    const DWORD request = static_cast<DWORD>(reinterpret_cast<const COPYDATASTRUCT *>(lParam)->dwData);
    // Counted before the delay, so a request whose sender is still waiting, or has given up, is
    // already included.
    if (request < 3) ++self->counts_[request];
    // The busy area's thread does nothing else meanwhile, as a hung one would.
    if (self->answerDelay_ != 0) Sleep(self->answerDelay_);
    if (request == NIM_ADD) {
      if (self->addResult_) ++self->takenAdds_;
      return self->addResult_;
    }
    // The modify answer is independent of the adds: it may be success even if no add was ever
    // taken.
    if (request == NIM_MODIFY) return self->modifyResult_;
    // Deletes end here: they are counted, but always answered with failure.
    return FALSE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace testsupport
