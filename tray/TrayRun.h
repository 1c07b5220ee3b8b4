// tray/TrayRun.h
// The tray's run from its start to its end: nothing at all where no user can
// be reached (StartPlace), one instance per logon session, and the hidden
// host dialog run modally until it ends.
#pragma once
#include "tray/StartPlace.h"

namespace framework {
class Application;
}

// The single-instance mutex; no namespace prefix, so one per logon session.
extern const wchar_t kTrayMutexName[];  // L"VocaroTray"

// Returns at once, without a window, a mutex or a push, where `place`
// reaches no user, or when another instance runs in the session; otherwise
// when the host dialog has ended. `app` (borrowed, may be null) has the
// dialog as its main window meanwhile.
void RunTray(const StartPlace &place, framework::Application *app);
