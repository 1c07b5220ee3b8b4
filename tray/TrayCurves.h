// tray/TrayCurves.h
// The tray menu's "Equalizer" submenu: the eight presets and "Custom", in
// the order of the control panel's list, the curve the store holds marked
// with a radio check (none when the stored bands match no curve). Choosing
// one stores its levels with Boost Volume on and pushes, in the order of the
// control panel's apply (core's StoreAndSendCurve).
#pragma once
#include <windows.h>
#include <cstdint>
#include <vector>
#include "core/OwnCurve.h"
#include "framework/Menu.h"

// The submenu's place in the tray's pop-up: after Virtual 3D.
constexpr UINT kCurveMenuPosition = 4;

// The curve a menu command picks (its position in the list), or -1.
int32_t CurveOfCommand(UINT id);

class TrayCurves {
 public:
  TrayCurves();

  // Names the submenu and its items in the language of `labels`; the items
  // show their check as a bullet.
  void Label(framework::Menu &menu, const LabelTable &labels) const;
  // Reads the stored bands and the own curve through `store`, and marks the
  // first curve whose levels the bands are.
  void Refresh(framework::Menu &menu, const SettingsKey &store);

  // The curve marked at the last opening, or -1.
  int32_t Marked() const { return marked_; }
  // The levels of the curve at `position` as the last opening read them.
  const int32_t *Levels(int32_t position) const;

 private:
  std::vector<EqPreset> curves_;
  int32_t marked_ = -1;
};
