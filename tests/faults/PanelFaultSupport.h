// tests/faults/PanelFaultSupport.h
// What the control panel's fault tests share beyond tests/panel's harness: a
// run of any build of the control panel (the shipped one or a test variant),
// the resource counts of another process, and comparisons of screen regions.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>
#include "PanelHarness.h"
#include "tests/support/Process.h"

namespace faults {

// One run of a control panel program of the build's bin folder (started by
// its name as a shortcut starts it), found by its window's caption. The
// destructor ends a run that is still going.
class PanelRun {
 public:
  explicit PanelRun(const wchar_t *program = L"VocaroCPL.exe") : program_(program) {}
  PanelRun(const PanelRun &) = delete;
  PanelRun &operator=(const PanelRun &) = delete;

  bool Start();
  // Waits until the main dialog is visible; sets Window() and Canvas().
  bool WaitForWindow(DWORD milliseconds = 10000);
  bool Running() const { return process_.Running(); }
  bool WaitForExit(DWORD milliseconds) { return process_.WaitForExit(milliseconds); }
  DWORD ExitCode() const { return process_.ExitCode(); }
  // WM_CLOSE to the dialog and waits for the end.
  bool Close(DWORD milliseconds = 10000) { return process_.Close(window_, milliseconds); }
  // Borrowed: valid while the run lives.
  HANDLE Process() const { return process_.Handle(); }
  DWORD Id() const { return process_.Id(); }
  HWND Window() const { return window_; }
  HWND Canvas() const { return canvas_; }

 private:
  std::wstring program_;
  testsupport::Process process_;
  HWND window_ = nullptr;
  HWND canvas_ = nullptr;
};

// Resource counts of a process. Each count says where it came from: Windows
// has GetGuiResources and (XP SP1 and later) GetProcessHandleCount; Wine
// answers the first with ERROR_CALL_NOT_IMPLEMENTED and the second with 0, so
// the counts then come from the process's GDI handle table (read from its
// memory), its windows, and the system's handle list.
struct ResourceCounts {
  long gdiObjects = -1;   // -1: no way to count
  long userObjects = -1;
  long handles = -1;
  size_t workingSet = 0;    // bytes
  size_t privateBytes = 0;  // bytes (PagefileUsage): the heap that GDI+ objects live in
  std::string gdiSource, userSource, handleSource;
};
ResourceCounts CountResources(HANDLE process, DWORD pid);
std::string Describe(const ResourceCounts &counts);

// True when every pixel of `rect` (canvas client coordinates, right and bottom
// exclusive) is the same in both captures, except those inside `hole`; the
// number of differing pixels in `differing`.
bool SameOutside(const panel_test::Capture &a, const panel_test::Capture &b, const RECT &rect,
                 const RECT &hole, long *differing = nullptr);

// Brings the window to the top, so that the screen shows it.
void BringToTop(HWND window);

// An integer from the environment of the test program (the long forms), or
// `fallback`.
long EnvironmentNumber(const wchar_t *name, long fallback);

}  // namespace faults
