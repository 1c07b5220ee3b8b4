// tests/panel/PanelInput.h
// Pointer input to the control panel's canvas, and where its widgets take
// clicks, in canvas client coordinates.
#pragma once
#include <windows.h>

namespace panel_test {

// A move (the hover query the widgets act on), then a press and a release.
void Click(HWND canvas, int x, int y);

struct Point { int x, y; };
Point BoostTogglePoint();
Point SurroundTogglePoint();
Point GraphPoint();
Point PresetPoint(int preset);  // position in the preset list, 0 to 7

}  // namespace panel_test
