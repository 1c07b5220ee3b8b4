// tests/panel/PanelProcess.h
// One run of the real VocaroCPL.exe (or a test build of it, such as
// VocaroCPL_brokenskin.exe), started from the build's bin folder as a
// shortcut starts it and found by its main dialog's caption, with the canvas
// inside it.
#pragma once
#include <windows.h>
#include <string>
#include "tests/support/Process.h"

namespace panel_test {

extern const wchar_t kDialogCaption[];   // "VocaroCPL - Control Panel For Vocaro"
extern const wchar_t kMessageCaption[];  // "VocaroCPL", the caption of its message boxes

// The main dialog of process `processId`, hidden or not; null when it has none.
HWND FindDialogOf(DWORD processId);

// Waits until another program opens the device, as the panel's device check
// does once a second; every read opens it once itself.
bool WaitForAnotherOpen(DWORD milliseconds);

// The destructor ends a run that is still going.
class PanelProcess {
 public:
  explicit PanelProcess(const wchar_t *program = L"VocaroCPL.exe") : program_(program) {}

  bool Start();
  // Waits until this process shows the main dialog; sets Window() and Canvas().
  bool WaitForWindow(DWORD milliseconds = 10000);
  bool WaitForExit(DWORD milliseconds) { return process_.WaitForExit(milliseconds); }
  bool Running() const { return process_.Running(); }
  DWORD ExitCode() const { return process_.ExitCode(); }
  DWORD Id() const { return process_.Id(); }
  // Borrowed: valid while this run lives.
  HANDLE Process() const { return process_.Handle(); }
  HWND Window() const { return window_; }
  HWND Canvas() const { return canvas_; }
  // Closes the dialog by its close box (WM_CLOSE) and waits for the end.
  bool Close(DWORD milliseconds = 10000) { return process_.Close(window_, milliseconds); }

 private:
  std::wstring program_;
  testsupport::Process process_;
  HWND window_ = nullptr;
  HWND canvas_ = nullptr;
};

}  // namespace panel_test
