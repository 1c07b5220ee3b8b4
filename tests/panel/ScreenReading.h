// tests/panel/ScreenReading.h
// What the control panel shows, read back from a capture of its client
// area: the band graph's levels and which image a toggle shows.
#pragma once
#include <windows.h>
#include <vector>
#include "tests/support/ScreenCapture.h"

namespace panel_test {

// The ten band levels the band graph shows, read from the bars' extent; a band
// whose bar cannot be read gives 99.
std::vector<int> GraphLevels(const testsupport::ScreenCapture &capture);
// The graph levels once they equal `expected`, or the last reading at the deadline.
std::vector<int> WaitForGraph(HWND window, const std::vector<int> &expected,
                              DWORD milliseconds = 5000);

// Which image a toggle placed at (x, y) shows, judged by its indicator end
// (its left 24 columns, which no caption covers, within the focus cue's
// reach): 1 the on image (141), 0 the off image (140), -1 neither. GDI+
// must be running.
int ToggleShown(const testsupport::ScreenCapture &capture, int x, int y);

}  // namespace panel_test
