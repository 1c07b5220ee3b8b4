// panel/CanvasFocus.cpp
#include "panel/CanvasFocus.h"

namespace {

FocusStop NextStop(FocusStop stop, bool backwards) {
  switch (stop) {
    case FocusStop::BoostVolume:
      return backwards ? FocusStop::PresetList : FocusStop::Virtual3D;
    case FocusStop::Virtual3D:
      return backwards ? FocusStop::BoostVolume : FocusStop::PresetList;
    case FocusStop::PresetList:
      break;
  }
  return backwards ? FocusStop::Virtual3D : FocusStop::BoostVolume;
}

int32_t MovePreset(int32_t preset, FocusKey key, int32_t count, int32_t rows) {
  if (count <= 0) return 0;
  if (rows <= 0) rows = count;  // one column
  switch (key) {
    case FocusKey::Down: return (preset + 1) % count;
    case FocusKey::Up: return (preset + count - 1) % count;
    case FocusKey::Right:
      if (preset / rows == (count - 1) / rows) return preset;  // the last column
      return preset + rows < count ? preset + rows : count - 1;
    case FocusKey::Left: return preset >= rows ? preset - rows : preset;
    default: return preset;
  }
}

}  // namespace

CanvasFocus MoveFocus(const CanvasFocus &from, FocusKey key, int32_t presetCount,
                      int32_t rows, int32_t selected) {
  CanvasFocus to = from;
  if (key == FocusKey::Tab || key == FocusKey::BackTab) {
    to.stop = NextStop(from.stop, key == FocusKey::BackTab);
    if (to.stop == FocusStop::PresetList)
      to.preset = selected >= 0 && selected < presetCount ? selected : 0;
  } else if (from.stop == FocusStop::PresetList) {
    to.preset = MovePreset(from.preset, key, presetCount, rows);
  }
  return to;
}
