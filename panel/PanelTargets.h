// panel/PanelTargets.h
// What the keyboard and a screen reader reach on the control panel's canvas:
// eleven targets, numbered as the canvas's accessible children (1 Boost
// Volume, 2 Virtual 3D, 3 to 10 the presets, 11 the band graph), read from
// the dialog's widgets: where each lies, what it is called and shows, and a
// press on it that takes the canvas's click path.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "core/EqPreset.h"
#include "panel/CanvasFocus.h"
#include "skin/CAnimCtrl.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimToggle.h"

constexpr LONG kTargetBoost = 1;
constexpr LONG kTargetSurround = 2;
constexpr LONG kTargetFirstPreset = 3;
constexpr LONG kTargetPresets = kPresetCount;
constexpr LONG kTargetGraph = kTargetFirstPreset + kTargetPresets;  // 11
constexpr LONG kTargetCount = kTargetGraph;

enum class TargetKind { Switch, Preset, Graph, None };

// The dialog's widgets, borrowed; all live as long as the dialog. The
// captions are what the high-contrast look writes (null: none).
struct PanelWidgets {
  CAnimCtrl *canvas;
  CAnimToggle *boostToggle;
  CAnimToggle *surroundToggle;
  CAnimEqualizer *presetList;
  CAnimEqualizer *bandGraph;
  CAnimLabel *boostLabel = nullptr;
  CAnimLabel *surroundLabel = nullptr;
  CAnimLabel *equalizerLabel = nullptr;
};

TargetKind KindOf(LONG target);
// The target that has the keyboard focus at `focus`, and the focus that a
// target means (the graph and unknown targets: none, false).
LONG TargetOf(const CanvasFocus &focus);
bool FocusOf(LONG target, CanvasFocus &focus);

// Canvas client coordinates; empty for an unknown target. A switch is its
// plate, a preset its cell of the grid, the graph its band.
RECT TargetRect(const PanelWidgets &widgets, LONG target);
// The target under a canvas point, or 0.
LONG TargetAt(const PanelWidgets &widgets, int32_t x, int32_t y);
// False when a click on the target does nothing: a preset whose cell lies
// outside the grid that takes clicks, a switch not placed.
bool TargetAvailable(const PanelWidgets &widgets, LONG target);
// A switch that shows on; the preset shown as selected.
bool TargetChecked(const PanelWidgets &widgets, LONG target);
// The text the panel shows for it, in the panel's language.
std::wstring TargetName(const PanelWidgets &widgets, LONG target);
// The graph's levels, each after its band's number, in the panel's language:
// "Band 1: +2, Band 2: 0, ...".
std::wstring GraphValueText(const int32_t *levels);
// Rows of the preset grid (five with the panel's skin).
int32_t PresetRows(const PanelWidgets &widgets);

// A click on an available target, as the pointer gives it: a move to its
// middle (the hover the widgets act on), a press and a release through the
// canvas's hot spots. Nothing for an unavailable one.
void PressTarget(const PanelWidgets &widgets, LONG target);
