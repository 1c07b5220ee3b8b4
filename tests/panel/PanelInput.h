// tests/panel/PanelInput.h
// Pointer and keyboard input to the control panel's canvas, and where its widgets take
// clicks, in canvas client coordinates.
#pragma once
#include <windows.h>
#include <vector>

namespace panel_test {

// A move (the hover query the widgets act on), then a press and a release.
void Click(HWND canvas, int x, int y);

struct Point { int x, y; };
Point BoostTogglePoint();
Point SurroundTogglePoint();
Point GraphPoint();
Point PresetPoint(int preset);  // position in the preset list, 0 to 7

// A key as the keyboard gives it, with Shift held or not; held down for
// `downs` key-down messages (the later ones auto-repeats) before its release.
struct Key {
  WORD vk;
  bool shift;
  int downs = 1;
};
inline Key Held(Key key, int downs) { return Key{key.vk, key.shift, downs}; }
inline const Key kTab = {VK_TAB, false};
inline const Key kBackTab = {VK_TAB, true};
inline const Key kSpace = {VK_SPACE, false};
inline const Key kUp = {VK_UP, false};
inline const Key kDown = {VK_DOWN, false};
inline const Key kLeft = {VK_LEFT, false};
inline const Key kRight = {VK_RIGHT, false};
inline const Key kEnter = {VK_RETURN, false};
inline const Key kEscape = {VK_ESCAPE, false};

// Makes `window` the foreground window (its keyboard input), waiting for it.
bool BringToFront(HWND window);
// Presses and releases the keys through the system's input, in order, into
// the foreground window.
bool TypeKeys(const std::vector<Key> &keys);

}  // namespace panel_test
