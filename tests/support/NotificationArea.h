// tests/support/NotificationArea.h
// The shell's notification area as a test sees it: whether it has a
// program's icon, taking an icon away behind its owner's back, and an area
// of the test's own that refuses what it is told to.
#pragma once
#include <windows.h>

namespace testsupport {

// NIM_MODIFY without any flag changes nothing and succeeds only for an icon
// that the shell has.
bool IconShown(HWND owner, UINT id = 1);
// NIM_DELETE for the icon, as a restarted notification area loses it.
bool DeleteIconBehindOwner(HWND owner, UINT id = 1);

// A notification area of the test's own: a top-level window of the shell's
// class "Shell_TrayWnd", which Shell_NotifyIconW finds before the prefix's
// own area (measured under Wine 8). It answers each request (WM_COPYDATA,
// dwData the NIM_ message) with the result given for its kind and counts
// them; once it is closed, the requests reach the real area again. Requests
// from other processes arrive only while this thread dispatches (PumpUntil).
// With an answer delay it stands in for a busy area: each request waits that
// long in the area's thread before its answer.
class FakeNotificationArea {
 public:
  FakeNotificationArea(BOOL addResult, BOOL modifyResult, DWORD answerDelay = 0);
  ~FakeNotificationArea();
  FakeNotificationArea(const FakeNotificationArea &) = delete;
  FakeNotificationArea &operator=(const FakeNotificationArea &) = delete;

  bool Open() const { return window_ != nullptr; }
  void Close();
  // The answers from now on.
  void Answer(BOOL addResult, BOOL modifyResult, DWORD answerDelay = 0);
  // The requests of one kind (NIM_ADD, NIM_MODIFY, NIM_DELETE) so far.
  int Count(DWORD message) const;
  // The adds answered with success so far.
  int TakenAdds() const { return takenAdds_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_ = nullptr;
  BOOL addResult_;
  BOOL modifyResult_;
  DWORD answerDelay_;
  int counts_[3] = {0, 0, 0};
  int takenAdds_ = 0;
};

}  // namespace testsupport
