// tests/faults/PanelFaultSupport.h
// What the control panel's fault tests share beyond tests/panel's helpers:
// the resource counts of another process, and comparisons of screen regions.
#pragma once
#include <windows.h>
#include <string>
#include "tests/support/ScreenCapture.h"

namespace faults {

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
bool SameOutside(const testsupport::ScreenCapture &a, const testsupport::ScreenCapture &b,
                 const RECT &rect, const RECT &hole, long *differing = nullptr);

// Brings the window to the top, so that the screen shows it.
void BringToTop(HWND window);

// An integer from the environment of the test program (the long forms), or
// `fallback`.
long EnvironmentNumber(const wchar_t *name, long fallback);

}  // namespace faults
