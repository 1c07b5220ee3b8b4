// panel/CanvasFocus.h
// Where the keyboard focus is inside the control panel's canvas and how the
// keys move it, as plain rules: Tab and Shift+Tab go round Boost Volume,
// Virtual 3D and the preset list, which is one stop, as a radio group is;
// inside the list the arrow keys go among the presets, which stand in columns
// of `rows` (top to bottom, then left to right).
#pragma once
#include <cstdint>

enum class FocusStop { BoostVolume, Virtual3D, PresetList };

enum class FocusKey { Tab, BackTab, Up, Down, Left, Right };

struct CanvasFocus {
  FocusStop stop = FocusStop::BoostVolume;
  int32_t preset = 0;  // the list's focused preset
  bool operator==(const CanvasFocus &other) const {
    return stop == other.stop && preset == other.preset;
  }
};

// The focus after `key`. Up and Down go to the previous and next preset,
// wrapping round the list; Left and Right to the same row of the column
// beside, or to the last preset when that row is empty; at the first or last
// column they change nothing. Arrows outside the list change nothing. Tab
// or Shift+Tab into the list lands on the `selected` preset, or on the first
// when none is (-1).
CanvasFocus MoveFocus(const CanvasFocus &from, FocusKey key, int32_t presetCount,
                      int32_t rows, int32_t selected);
