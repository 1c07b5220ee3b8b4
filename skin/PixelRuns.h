// skin/PixelRuns.h
// A rectangle of 32-bit pixels kept as runs of one colour, row by row (a run
// never reaches into the next row): small for the skin's flat areas, and
// compared with or written into a bitmap's pixels in one pass.
#pragma once
#include <cstdint>
#include <vector>

struct PixelRun {
  uint32_t count;
  uint32_t argb;
};

struct PixelRuns {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<PixelRun> runs;
};

// `rows` is the rectangle's top-left pixel; rows lie `stride` pixels apart.
PixelRuns EncodeRuns(const uint32_t *rows, int32_t stride, int32_t width, int32_t height);
// True when the pixels there are exactly the runs' pixels.
bool RunsMatch(const PixelRuns &runs, const uint32_t *rows, int32_t stride);
// Writes the runs' pixels there.
void WriteRuns(const PixelRuns &runs, uint32_t *rows, int32_t stride);
