// panel/GraphKeys.cpp
#include "panel/GraphKeys.h"
#include "skin/EqualizerGeometry.h"

namespace {

// Levels one Page Up or Page Down moves.
constexpr int32_t kPageStep = 3;

}  // namespace

// A stored level of 9 is first brought to 6, so Down gives 5 and not 8; Page Up from 5 reaches 8
// and is cut back to 6. For other keys `after` stays unwritten.
bool LevelAfterKey(int32_t level, UINT key, int32_t &after) {
  const int32_t shown = ClampGraphLevel(level);
  switch (key) {
    case VK_UP: after = shown + 1; break;
    case VK_DOWN: after = shown - 1; break;
    case VK_PRIOR: after = shown + kPageStep; break;
    case VK_NEXT: after = shown - kPageStep; break;
    case VK_HOME: after = kGraphLevelMax; break;
    case VK_END: after = -kGraphLevelMax; break;
    default: return false;
  }
  after = ClampGraphLevel(after);
  return true;
}
