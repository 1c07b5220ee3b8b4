// panel/WidgetDispatch.h
// What the main dialog does with a widget's notification, decided by the
// event code and the sender's widget id alone.
#pragma once
#include <cstdint>

enum class WidgetAction {
  Ignore,
  BoostFromToggle,  // boost follows the Boost Volume toggle's state; apply
  FlipSurround,     // the dialog flips its own surround; apply
  TakePreset,       // levels from the preset list; apply; the graph shows them
  ResendGraph,      // levels from the graph (unchanged); apply
  TakeEdit,         // levels the user set on the graph; Boost Volume on; apply with the own curve
};

WidgetAction WidgetActionFor(uint32_t event, int32_t senderId);
