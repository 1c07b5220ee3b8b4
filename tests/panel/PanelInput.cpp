// tests/panel/PanelInput.cpp
#include "PanelInput.h"
#include "tests/support/Poll.h"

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

namespace {

INPUT KeyInput(WORD vk, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, 0));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

bool BringToFront(HWND window) {
  return testsupport::WaitFor(
      [window] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
      },
      5000, 20);
}

bool TypeKeys(const std::vector<Key> &keys) {
  std::vector<INPUT> inputs;
  for (const Key &key : keys) {
    if (key.shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    for (int i = 0; i < key.downs; ++i) inputs.push_back(KeyInput(key.vk, false));
    inputs.push_back(KeyInput(key.vk, true));
    if (key.shift) inputs.push_back(KeyInput(VK_SHIFT, true));
  }
  const UINT count = static_cast<UINT>(inputs.size());
  return SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}

}  // namespace panel_test
