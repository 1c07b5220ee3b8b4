// panel/PanelTargets.cpp
#include "panel/PanelTargets.h"

#include <cwchar>

#include "core/LabelTable.h"
#include "panel/AccessLabels.h"

namespace {

// A rectangle with its edges the wrong way round counts as empty too.
bool Empty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

RECT ToRect(const AnimHotSpot &spot) { return RECT{spot.left, spot.top, spot.right, spot.bottom}; }

// Anything other than kTargetBoost yields the surround toggle, so callers check for
// TargetKind::Switch first.
CAnimToggle *SwitchOf(const PanelWidgets &widgets, LONG target) {
  return target == kTargetBoost ? widgets.boostToggle : widgets.surroundToggle;
}

}  // namespace

// The presets fill the ids from kTargetFirstPreset up to the one before kTargetGraph, so that
// order of the constants must hold. Ids that fit nowhere give None.
TargetKind KindOf(LONG target) {
  if (target == kTargetBoost || target == kTargetSurround) return TargetKind::Switch;
  if (target >= kTargetFirstPreset && target < kTargetGraph) return TargetKind::Preset;
  if (target == kTargetGraph) return TargetKind::Graph;
  return TargetKind::None;
}

LONG TargetOf(const CanvasFocus &focus) {
  switch (focus.stop) {
    case FocusStop::BoostVolume: return kTargetBoost;
    case FocusStop::Virtual3D: return kTargetSurround;
    case FocusStop::PresetList: break;
  }
  // Preset index 3 becomes kTargetFirstPreset + 3; FocusOf subtracts the same constant to get
  // back.
  return kTargetFirstPreset + focus.preset;
}

// For a switch, focus.preset is left as it was, so the place in the preset list is not lost. When
// the result is false, `focus` is unchanged.
bool FocusOf(LONG target, CanvasFocus &focus) {
  switch (KindOf(target)) {
    case TargetKind::Switch:
      focus.stop = target == kTargetBoost ? FocusStop::BoostVolume : FocusStop::Virtual3D;
      return true;
    case TargetKind::Preset:
      focus.stop = FocusStop::PresetList;
      focus.preset = target - kTargetFirstPreset;
      return true;
    default: return false;
  }
}

int32_t PresetRows(const PanelWidgets &widgets) { return widgets.presetList->Measures().rows; }

RECT TargetRect(const PanelWidgets &widgets, LONG target) {
  switch (KindOf(target)) {
    case TargetKind::Switch: return ToRect(SwitchOf(widgets, target)->HotSpot());
    case TargetKind::Graph: return ToRect(widgets.bandGraph->HotSpot());
    case TargetKind::Preset: {
      const EqualizerMeasures mm = widgets.presetList->Measures();
      const AnimHotSpot &grid = widgets.presetList->HotSpot();
      const int32_t i = target - kTargetFirstPreset;
      // Keeps the divisions below from dividing by zero while the list reports no rows.
      const int32_t rows = mm.rows > 0 ? mm.rows : 1;
      // Presets run down a column before the next one starts. With 5 rows, index 7 lies in column
      // 7 / 5 = 1 and row 7 % 5 = 2, both counted from 0.
      const LONG left = grid.left + (i / rows) * kPresetColumnWidth;
      const LONG top = grid.top + (i % rows) * kPresetRowHeight;
      // The cell is not clipped to the list, so it can lie beyond the grid; TargetAvailable checks
      // for that.
      return RECT{left, top, left + kPresetColumnWidth, top + kPresetRowHeight};
    }
    case TargetKind::None: break;
  }
  return RECT{0, 0, 0, 0};
}

// Looks at places only, so an unavailable target can be returned. Where rectangles overlap, the
// lowest id wins, and one without area never matches.
LONG TargetAt(const PanelWidgets &widgets, int32_t x, int32_t y) {
  for (LONG target = 1; target <= kTargetCount; ++target) {
    const RECT r = TargetRect(widgets, target);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return target;
  }
  return 0;
}

bool TargetAvailable(const PanelWidgets &widgets, LONG target) {
  const RECT r = TargetRect(widgets, target);
  if (Empty(r)) return false;
  if (KindOf(target) != TargetKind::Preset) return true;
  // The cell must be the one the list's own hover test finds at its middle.
  const CAnimEqualizer &list = *widgets.presetList;
  const AnimHotSpot &grid = list.HotSpot();
  if (list.GetMode() != EQ_MODE_PRESETS || r.right > grid.right || r.bottom > grid.bottom)
    return false;
  // PresetCellAt takes distances from the grid's corner, not canvas coordinates.
  const int32_t dx = (r.left + r.right) / 2 - grid.left;
  const int32_t dy = (r.top + r.bottom) / 2 - grid.top;
  const int32_t index = target - kTargetFirstPreset;
  // A cell inside the grid can still lie past the last preset, hence the second test.
  return PresetCellAt(dx, dy, list.Measures()) == index &&
         index < static_cast<int32_t>(list.GetPresets().size());
}

bool TargetChecked(const PanelWidgets &widgets, LONG target) {
  switch (KindOf(target)) {
    case TargetKind::Switch: return SwitchOf(widgets, target)->GetState() == 1;
    case TargetKind::Preset:
      return widgets.presetList->GetSelected() == target - kTargetFirstPreset;
    default: return false;
  }
}

std::wstring TargetName(const PanelWidgets &widgets, LONG target) {
  switch (KindOf(target)) {
    case TargetKind::Switch:
      return TheLabelTable.GetLabel(target == kTargetBoost ? LBL_BOOST_VOLUME : LBL_VIRTUAL_3D);
    case TargetKind::Preset: {
      const size_t i = static_cast<size_t>(target - kTargetFirstPreset);
      const std::vector<EqPreset> &presets = widgets.presetList->GetPresets();
      // A cell without a preset has an empty name.
      return i < presets.size() ? presets[i].name : std::wstring();
    }
    case TargetKind::Graph: return AccessLabel(ALBL_EQUALIZER_CURVE);
    case TargetKind::None: break;
  }
  return std::wstring();
}

// `levels` must hold kBandCount values. Levels 4 and 0 in the first two bands give the word
// followed by " 1: +4", a comma, and the word followed by " 2: 0".
std::wstring GraphValueText(const int32_t *levels) {
  const std::wstring word = AccessLabel(ALBL_BAND);
  std::wstring text;
  for (int32_t band = 0; band < kBandCount; ++band) {
    // "0" for a level of zero, a sign before the others.
    wchar_t item[32];
    // Zero needs its own format, as %+ld would write "+0". The longest item, two 11-character
    // numbers with three characters between and before them, fits the 32.
    swprintf(item, 32, levels[band] == 0 ? L" %ld: %ld" : L" %ld: %+ld",
             static_cast<long>(band + 1), static_cast<long>(levels[band]));
    if (band > 0) text += L", ";
    text += word;
    text += item;
  }
  return text;
}

// Sends the canvas's hit list the events of a mouse click, so a press from the keyboard or a
// screen reader takes the same path as a real one. An unavailable target is ignored.
void PressTarget(const PanelWidgets &widgets, LONG target) {
  if (!TargetAvailable(widgets, target)) return;
  const RECT r = TargetRect(widgets, target);
  const int32_t x = (r.left + r.right) / 2;
  const int32_t y = (r.top + r.bottom) / 2;
  CAnimHitList &hits = widgets.canvas->HitList();
  // The hit list is given points, not targets, so the move comes first to bring the pointer
  // position to the target before the button goes down and up there.
  hits.OnMove(x, y);
  hits.OnDown(x, y);
  hits.OnUp(x, y);
}
