// skin/PanelSlicing.cpp
#include "skin/PanelSlicing.h"

namespace {
constexpr int32_t kImageLength = 50;
constexpr int32_t kCap = 15;
constexpr int32_t kMiddle = 20;                           // rows 15-34
constexpr int32_t kTail = kImageLength - kCap;            // 35: what the last piece may take
}  // namespace

std::vector<PanelSlice> SlicePanel(int32_t length) {
  std::vector<PanelSlice> slices;
  int32_t offset = 0;
  while (offset < length) {
    if (offset == 0) {
      // The cap is cut to a rectangle shorter than itself.
      int32_t cap = length < kCap ? length : kCap;
      slices.push_back({0, 0, cap});
      offset = kCap;
      if (offset >= length) break;
    }
    int32_t rest = length - offset;
    if (rest > kTail) {
      slices.push_back({offset, kCap, kMiddle});
      offset += kMiddle;
    } else {
      slices.push_back({offset, kImageLength - rest, rest});
      offset += kTail;
    }
  }
  return slices;
}
