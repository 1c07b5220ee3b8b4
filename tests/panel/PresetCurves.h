// tests/panel/PresetCurves.h
// Two presets as the control panel's tests meet them: the levels the band
// graph shows (-6 to +6) and the band values the store holds and the driver
// receives (each level plus 4).
#pragma once
#include <vector>

namespace panel_test {

inline const std::vector<int> kFlat = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline const std::vector<int> kRock = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};
inline const std::vector<int> kFours = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};  // Flat's values
inline const std::vector<int> kRockValues = {7, 6, 5, 4, 3, 3, 4, 5, 6, 7};

}  // namespace panel_test
