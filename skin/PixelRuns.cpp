// skin/PixelRuns.cpp
#include "skin/PixelRuns.h"
#include <algorithm>

// Packs a pixel rectangle into runs, then compares or rewrites a rectangle of the same size from
// them. Each row starts a new run, so a row of width 3 with pixels A A B becomes {2, A} and {1,
// B}, and both readers walk the runs with one index across all rows. An empty rectangle encodes as
// 0 × 0 without runs, which matches anything and writes nothing.
PixelRuns EncodeRuns(const uint32_t *rows, int32_t stride, int32_t width, int32_t height) {
  PixelRuns encoded;
  if (width <= 0 || height <= 0) return encoded;
  encoded.width = width;
  encoded.height = height;
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t *row = rows + static_cast<ptrdiff_t>(y) * stride;
    int32_t x = 0;
    while (x < width) {
      const uint32_t argb = row[x];
      int32_t end = x + 1;
      while (end < width && row[end] == argb) ++end;
      encoded.runs.push_back({static_cast<uint32_t>(end - x), argb});
      x = end;
    }
  }
  return encoded;
}

bool RunsMatch(const PixelRuns &runs, const uint32_t *rows, int32_t stride) {
  size_t next = 0;
  for (int32_t y = 0; y < runs.height; ++y) {
    const uint32_t *row = rows + static_cast<ptrdiff_t>(y) * stride;
    int32_t x = 0;
    while (x < runs.width) {
      if (next >= runs.runs.size()) return false;
      const PixelRun &run = runs.runs[next++];
      // A count of 0 would never advance x, and one longer than the rest of the row would read
      // beyond it.
      if (run.count == 0 || run.count > static_cast<uint32_t>(runs.width - x)) return false;
      const uint32_t *end = row + x + run.count;
      if (std::find_if(row + x, end, [&](uint32_t p) { return p != run.argb; }) != end)
        return false;
      x += static_cast<int32_t>(run.count);
    }
  }
  return true;
}

void WriteRuns(const PixelRuns &runs, uint32_t *rows, int32_t stride) {
  size_t next = 0;
  for (int32_t y = 0; y < runs.height; ++y) {
    uint32_t *row = rows + static_cast<ptrdiff_t>(y) * stride;
    int32_t x = 0;
    while (x < runs.width && next < runs.runs.size()) {
      const PixelRun &run = runs.runs[next++];
      const uint32_t count = std::min(run.count, static_cast<uint32_t>(runs.width - x));
      std::fill_n(row + x, count, run.argb);
      x += static_cast<int32_t>(count);
    }
  }
}
