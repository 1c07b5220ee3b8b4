// tray/ConsoleSession.h
// Whether the tray runs in the session that has the console. The control
// device is one per machine, while a tray runs in every logon session (fast
// user switching, a Remote Desktop session beside the console): only the
// console's tray pushes its user's settings, and a tray whose session comes
// to the console pushes them then. Windows 2000 has none of these functions:
// they are looked up at run time, and without them every tray counts as the
// console's, as on a machine with one user.
#pragma once
#include <windows.h>

// kernel32 (XP and later).
using ProcessIdToSessionIdFn = BOOL(WINAPI *)(DWORD processId, DWORD *sessionId);
using WTSGetActiveConsoleSessionIdFn = DWORD(WINAPI *)();
// wtsapi32 (XP and later).
using WTSRegisterSessionNotificationFn = BOOL(WINAPI *)(HWND window, DWORD flags);
using WTSUnRegisterSessionNotificationFn = BOOL(WINAPI *)(HWND window);

// WTSRegisterSessionNotification's flag: only what concerns the tray's own session.
constexpr DWORD kNotifyForThisSession = 0;  // NOTIFY_FOR_THIS_SESSION
// The message of a session change and the change that brings a session to the console.
constexpr UINT kSessionChangeMessage = 0x02B1;  // WM_WTSSESSION_CHANGE
constexpr WPARAM kConsoleConnect = 0x1;         // WTS_CONSOLE_CONNECT
constexpr WPARAM kConsoleDisconnect = 0x2;      // WTS_CONSOLE_DISCONNECT

// The session functions the tray uses; null where the system lacks one.
struct SessionFunctions {
  ProcessIdToSessionIdFn processIdToSessionId = nullptr;
  WTSGetActiveConsoleSessionIdFn activeConsoleSessionId = nullptr;
  WTSRegisterSessionNotificationFn registerSessionNotification = nullptr;
  WTSUnRegisterSessionNotificationFn unregisterSessionNotification = nullptr;
};

// kernel32's two, and wtsapi32's two from `wtsapi32` (borrowed; null: none).
SessionFunctions LookUpSessionFunctions(HMODULE wtsapi32);

// True when the session of `processId` is the console's active session, and
// also when the system cannot tell (a function missing, a failing call).
bool IsConsoleSession(const SessionFunctions &functions, DWORD processId);

// Whether the tray's session is the console's, as the ticks of the device
// watch and the session notices each see it: a change to the console counts
// once, whichever sees it first, so that it pushes once. The watch looks by
// itself because the notices need a registration that can fail for a while
// after the first logon.
class ConsoleFollower {
 public:
  explicit ConsoleFollower(bool atConsole = true) : atConsole_(atConsole) {}
  // The session as now seen; true when it has just come to the console.
  bool Note(bool atConsole) {
    const bool came = atConsole && !atConsole_;
    atConsole_ = atConsole;
    return came;
  }
  bool AtConsole() const { return atConsole_; }

 private:
  bool atConsole_;
};
