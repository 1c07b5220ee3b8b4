// tests/panel/PanelInput.cpp
#include "PanelInput.h"

namespace panel_test {

void Click(HWND canvas, int x, int y) {
  LPARAM at = MAKELPARAM(x, y);
  PostMessageW(canvas, WM_MOUSEMOVE, 0, at);
  PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(canvas, WM_LBUTTONUP, 0, at);
}

// The toggles are placed at (30, 40) and (30, 100) and are 140 x 39; the
// graph's band is (220, 220)-(620, 380); the preset list's grid starts at
// (220, 50) with cells 200 wide and 30 high, five to a column.
Point BoostTogglePoint() { return {100, 59}; }
Point SurroundTogglePoint() { return {100, 119}; }
Point GraphPoint() { return {420, 300}; }
Point PresetPoint(int preset) { return {220 + (preset / 5) * 200 + 60, 50 + (preset % 5) * 30 + 15}; }

}  // namespace panel_test
