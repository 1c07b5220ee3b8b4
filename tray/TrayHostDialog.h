// tray/TrayHostDialog.h
// The tray tool's hidden host dialog: it owns the tray icon and its menu,
// takes the menu's three commands, and runs the device watch: once a poll
// period it opens the driver's control device, shows the icon and pushes the
// stored settings when the device has just appeared (or a supported headset's
// arrival came since the last tick), and hides the icon while it is absent.
// Where several users are logged on, only the tray of the console's session
// pushes, and a tray whose session comes to the console pushes then.
#pragma once
#include <windows.h>
#include <cstdint>
#include "core/DriverChannel.h"
#include "framework/Dialog.h"
#include "tray/ConsoleSession.h"
#include "tray/DeviceArrival.h"
#include "tray/HeldMessages.h"
#include "tray/IconOfferSchedule.h"
#include "tray/TrayMenu.h"

// Hides the dialog at the first timer opportunity, once (a no-op: the host
// refuses every show), and starts the device watch.
constexpr UINT_PTR HideHostTimer = 2052;
// The device watch, once a poll period (ms).
constexpr UINT_PTR DevicePollTimer = 2051;
constexpr UINT kDevicePollPeriod = 1000;

static_assert(sizeof(STARTUPINFOW) == 68, "the start-up record of a started program is 68 bytes");

class TrayHostDialog : public framework::Dialog {
 public:
  // `sessions`: the session functions of the system (LookUpSessionFunctions),
  // or a test's; with none, every tray counts as the console's.
  explicit TrayHostDialog(const SessionFunctions &sessions);
  ~TrayHostDialog() override;

  // Sends the stored settings on the open channel: SetEqualizer (Boost on),
  // SetSurroundLevel (Virtual 3D on), SetEffects, Activate.
  void PushSettings();
  // Starts VocaroCPL.exe from the tray's own folder and waits until it ends.
  void LaunchControlPanel();
  // Starts the program and waits until it ends, answering meanwhile only the
  // messages other threads send; what is posted meanwhile goes to `held`
  // when given. 0 when no process was created, else the result of closing
  // its handles.
  static BOOL RunAndWait(const wchar_t *path, HeldMessages *held = nullptr);

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  bool OnInitDialog() override;
  void DoDataExchange() override;
  bool OnTimer(UINT_PTR id) override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnPaint() override;
  HICON OnQueryDragIcon() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnClose() override;

 private:
  void WatchDevice();
  // WM_WTSSESSION_CHANGE: the tray's session came to the console, or left it.
  void OnSessionChange(WPARAM change);
  bool IsConsoleSession() const;
  // Until it succeeds: at the start and on each tick (at the first logon
  // after boot it fails until Remote Desktop Services have started).
  void RegisterForSessionChanges();

  HICON icon_;              // shared application icon, not owned
  DriverChannel channel_;   // open only during a tick of the device watch
  TrayMenu trayMenu_;
  int32_t devicePresent_;   // 1 from the tick that opened the device until one fails
  bool arrived_;            // a supported headset arrived since the last tick that found the device
  IconOfferSchedule offers_;  // when a refused icon is offered again
  UINT taskbarCreated_;     // "TaskbarCreated": a new notification area
  HeldMessages held_;       // what came while the control panel ran
  HeldMessages *holding_;   // &held_ while the control panel runs, else null
  SessionFunctions sessions_;
  bool sessionNotices_;     // registered for session changes: unregistered at WM_DESTROY
  ConsoleFollower console_;  // whether the session is the console's, as last seen
  DeviceNotification arrivals_;  // USB arrivals: unregistered at WM_DESTROY
};
