// tray/TrayHostDialog.cpp
#include "tray/TrayHostDialog.h"
#include "core/KernelHandle.h"
#include "core/Paths.h"
#include "core/SettingsPush.h"
#include "framework/Module.h"
#include "resources/tray/TrayResourceIds.h"
#include "tray/ControlPanelPath.h"

namespace {

// While the tray waits for a program it started, callbacks and commands,
// sent or posted, are held; afterwards they go back to the queue.
class HoldWhileWaiting {
 public:
  HoldWhileWaiting(HeldMessages *&holding, HeldMessages &held, TrayIconManager &icons)
      : holding_(holding), held_(held), icons_(icons) {
    holding_ = &held_;
    icons_.HoldCallbacks(&held_);
  }
  ~HoldWhileWaiting() {
    icons_.HoldCallbacks(nullptr);
    holding_ = nullptr;
    held_.Release();
  }
  HoldWhileWaiting(const HoldWhileWaiting &) = delete;
  HoldWhileWaiting &operator=(const HoldWhileWaiting &) = delete;

 private:
  HeldMessages *&holding_;
  HeldMessages &held_;
  TrayIconManager &icons_;
};

// Takes every posted message out of the queue, in order, into `held`.
void HoldPosted(HeldMessages &held) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
    held.Hold(message);
  }
}

}  // namespace

TrayHostDialog::TrayHostDialog(const SessionFunctions &sessions)
    : Dialog(IDD_TRAY_HOST), icon_(nullptr), devicePresent_(0), arrived_(false),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")),
      holding_(nullptr), sessions_(sessions), sessionNotices_(false) {
  icon_ = framework::LoadSharedIcon(IDR_MAINFRAME);
}

TrayHostDialog::~TrayHostDialog() = default;

bool TrayHostDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  // The template's WS_VISIBLE shows the dialog as it is created, and the modal
  // loop shows it after its first timer message: the host refuses every show,
  // so that it never appears and never takes the foreground from the program
  // the user is typing in (the tray starts at logon and after an install).
  if (message == WM_WINDOWPOSCHANGING) RefuseShow(lParam);
  // Alt+F4 and the system menu's Close: the hidden host has the keyboard
  // after its menu, and nothing a user types may end the tray. The low four
  // bits of wParam are the system's own.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
    result = 0;
    return true;
  }
  // A command or session change that another thread sends while the tray
  // waits: held.
  if ((message == WM_COMMAND || message == kSessionChangeMessage) && holding_ != nullptr) {
    holding_->Hold(MSG{Handle(), message, wParam, lParam, 0, {0, 0}});
    result = 0;
    return true;
  }
  if (message == kSessionChangeMessage) {
    OnSessionChange(wParam);
    result = 0;
    return true;
  }
  // Noted even while the control panel runs: the next tick pushes.
  if (message == WM_DEVICECHANGE &&
      IsHeadsetArrival(wParam, reinterpret_cast<const DEV_BROADCAST_HDR *>(lParam))) {
    arrived_ = true;
  }
  // A new notification area (the icon's window offers it the icon at once):
  // later offers start from the shortest gap again.
  if (taskbarCreated_ != 0 && message == taskbarCreated_) offers_.Restart();
  // Both registrations end with the window, as their functions ask.
  if (message == WM_DESTROY) {
    if (sessionNotices_) sessions_.unregisterSessionNotification(Handle());
    sessionNotices_ = false;
    arrivals_.Reset();
  }
  return Dialog::OnMessage(message, wParam, lParam, result);
}

bool TrayHostDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  trayMenu_.SetOwnerWindow(this);
  devicePresent_ = 0;
  console_ = ConsoleFollower(IsConsoleSession());
  RegisterForSessionChanges();
  arrivals_ = RegisterUsbArrivals(Handle());
  SetTimer(HideHostTimer, 0);
  return true;
}

void TrayHostDialog::RegisterForSessionChanges() {
  if (sessionNotices_ || sessions_.registerSessionNotification == nullptr ||
      sessions_.unregisterSessionNotification == nullptr) {
    return;
  }
  sessionNotices_ = sessions_.registerSessionNotification(Handle(), kNotifyForThisSession) != FALSE;
}

// The dialog has no controls to bind.
void TrayHostDialog::DoDataExchange() {}

bool TrayHostDialog::OnTimer(UINT_PTR id) {
  if (id == HideHostTimer) {
    KillTimer(HideHostTimer);
    Hide();
    SetTimer(DevicePollTimer, kDevicePollPeriod);
  } else if (id == DevicePollTimer) {
    KillTimer(DevicePollTimer);
    RegisterForSessionChanges();
    WatchDevice();
    SetTimer(DevicePollTimer, kDevicePollPeriod);
  }
  return false;
}

// One tick: absent -> present shows the icon and pushes, and so does a
// supported headset's arrival since the last tick (a replug shorter than a
// tick); a failed open hides it. While present, an icon the shell refused is
// offered again now and then (IconOfferSchedule), and at once when the area
// announces itself ("TaskbarCreated", handled by the icon's window); only the
// console's session pushes, and a session that has just come to the console
// pushes then, unless its notice already did.
void TrayHostDialog::WatchDevice() {
  const bool cameToConsole = console_.Note(IsConsoleSession());
  if (channel_.Open() != CHANNEL_OK) {
    devicePresent_ = 0;
    trayMenu_.HideIcon(kTrayIconId);
  } else if (devicePresent_ == 0 || arrived_) {
    devicePresent_ = 1;
    arrived_ = false;
    offers_.Restart();
    trayMenu_.ShowIcon(kTrayIconId);
    if (console_.AtConsole()) PushSettings();
  } else {
    if (cameToConsole) PushSettings();
    if (offers_.Tick(trayMenu_.IsIconShown(kTrayIconId))) trayMenu_.ShowIcon(kTrayIconId);
  }
  channel_.Close();
}

// The console's headset now serves this session's user: push that user's
// settings when the device is there, unless a tick already did for this change.
void TrayHostDialog::OnSessionChange(WPARAM change) {
  if (change == kConsoleDisconnect) console_.Note(false);
  if (change != kConsoleConnect || !console_.Note(IsConsoleSession())) return;
  if (devicePresent_ == 0) return;
  if (channel_.Open() == CHANNEL_OK) PushSettings();
  channel_.Close();
}

bool TrayHostDialog::IsConsoleSession() const {
  return ::IsConsoleSession(sessions_, GetCurrentProcessId());
}

void TrayHostDialog::PushSettings() { SendStoredSettings(channel_); }

bool TrayHostDialog::OnCommand(UINT id, UINT, HWND) {
  switch (id) {
    case ID_CONTROL_PANEL:
      LaunchControlPanel();
      return true;
    case ID_ENABLE_BOOST:
      trayMenu_.ToggleBoost();
      return true;
    case ID_ENABLE_SURROUND:
      trayMenu_.ToggleSurround();
      return true;
    default:
      break;
  }
  const int32_t curve = CurveOfCommand(id);
  if (curve < 0) return false;
  trayMenu_.ChooseCurve(curve);
  return true;
}

void TrayHostDialog::LaunchControlPanel() {
  wchar_t modulePath[MAX_PATH];
  if (!GetProgramPath(modulePath)) return;
  wchar_t path[MAX_PATH];
  if (!SiblingPath(modulePath, kControlPanelFile, path)) return;
  HoldWhileWaiting hold(holding_, held_, trayMenu_);
  RunAndWait(path, &held_);
}

// Waits on the tray's only thread until the program ends: no tick, callback,
// menu or posted command is handled meanwhile. Messages that other threads
// send (broadcasts such as WM_SETTINGCHANGE, the logoff queries) are
// answered, or every such sender would hang until the program ends. With
// `held`, what is posted meanwhile goes there as it comes, in order with what
// the handlers hold of the sent ones; without, it stays in the queue.
BOOL TrayHostDialog::RunAndWait(const wchar_t *path, HeldMessages *held) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(path, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return FALSE;
  }
  KernelHandle process(started.hProcess);
  KernelHandle thread(started.hThread);
  HANDLE ended = process.Get();
  const DWORD wake = held != nullptr ? QS_SENDMESSAGE | QS_POSTMESSAGE : QS_SENDMESSAGE;
  while (MsgWaitForMultipleObjects(1, &ended, FALSE, INFINITE, wake) == WAIT_OBJECT_0 + 1) {
    // Delivers the sent messages; removes nothing, and looks at nothing posted.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    if (held != nullptr) HoldPosted(*held);
  }
  // What was posted after the last wake-up, so that it stays behind what came before.
  if (held != nullptr) HoldPosted(*held);
  process.Reset();
  return thread.Reset();
}

// Enter and Esc reach the hidden host as IDOK and IDCANCEL (it has the
// keyboard after the menu): nothing in the tray ends it by itself.
void TrayHostDialog::OnOK() {}
void TrayHostDialog::OnCancel() {}

// A close request that a program sends ends the dialog; the dialog manager
// would turn it into IDCANCEL, which does nothing here.
bool TrayHostDialog::OnClose() {
  EndDialog(IDCANCEL);
  return true;
}

bool TrayHostDialog::OnPaint() { return PaintMinimisedIcon(icon_); }

HICON TrayHostDialog::OnQueryDragIcon() { return icon_; }
