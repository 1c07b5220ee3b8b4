// tests/skin/PixelRunsTest.cpp
// Rectangles of pixels as runs of one colour: what is encoded is matched and
// written back exactly, inside a larger bitmap and upside down, and a single
// different pixel anywhere is no match.
#include <doctest/doctest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "skin/PixelRuns.h"

namespace {

// A 12 x 7 picture: a flat ground, a stripe, a lone pixel, a gradient row.
std::vector<uint32_t> Picture() {
  std::vector<uint32_t> p(12 * 7, 0xFF181818);
  for (int x = 3; x < 9; ++x) p[2 * 12 + x] = 0x80FF0000;
  p[4 * 12 + 11] = 0x00000000;
  for (int x = 0; x < 12; ++x) p[6 * 12 + x] = 0xFF000000 | uint32_t(x * 20);
  return p;
}

}  // namespace

TEST_CASE("runs hold a rectangle exactly, one row at a time") {
  struct Case {
    const char *name;
    int left, top, width, height;
    size_t runs;
  };
  const Case cases[] = {
      {"the whole picture", 0, 0, 12, 7, 1 + 1 + 3 + 1 + 2 + 1 + 12},
      {"the flat top rows only", 0, 0, 12, 2, 2},
      {"a rectangle inside it: rows lie 12 pixels apart", 2, 1, 8, 5, 1 + 3 + 1 + 1 + 1},
      {"one pixel", 11, 4, 1, 1, 1},
      {"no width", 4, 4, 0, 3, 0},
      {"no height", 4, 4, 3, 0, 0},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    std::vector<uint32_t> picture = Picture();
    const uint32_t *origin = picture.data() + c.top * 12 + c.left;
    const PixelRuns runs = EncodeRuns(origin, 12, c.width, c.height);
    CHECK(runs.runs.size() == c.runs);
    CHECK(RunsMatch(runs, origin, 12));
    uint32_t counted = 0;
    for (const PixelRun &run : runs.runs) counted += run.count;
    CHECK(counted == uint32_t(c.width > 0 && c.height > 0 ? c.width * c.height : 0));

    // Written into a blank copy, the rectangle comes back and nothing else moves.
    std::vector<uint32_t> blank(12 * 7, 0x12345678);
    WriteRuns(runs, blank.data() + c.top * 12 + c.left, 12);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool inside = x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
        CHECK(blank[y * 12 + x] == (inside ? picture[y * 12 + x] : 0x12345678u));
      }
  }
}

TEST_CASE("one different pixel anywhere in the rectangle is no match") {
  std::vector<uint32_t> picture = Picture();
  const PixelRuns runs = EncodeRuns(picture.data(), 12, 12, 7);
  const int positions[][2] = {{0, 0}, {11, 0}, {5, 2}, {11, 4}, {0, 6}, {11, 6}, {6, 3}};
  for (const auto &at : positions) {
    CAPTURE(at[0]);
    CAPTURE(at[1]);
    std::vector<uint32_t> changed = picture;
    changed[at[1] * 12 + at[0]] ^= 0x01000000;  // alpha alone
    CHECK_FALSE(RunsMatch(runs, changed.data(), 12));
  }
}

TEST_CASE("a bitmap whose rows run upwards: a negative stride") {
  std::vector<uint32_t> picture = Picture();
  // The bottom row first, as a bottom-up bitmap hands its rows out.
  const uint32_t *bottomUp = picture.data() + 6 * 12;
  const PixelRuns runs = EncodeRuns(bottomUp, -12, 12, 7);
  CHECK(runs.runs.size() == 12 + 1 + 2 + 1 + 3 + 1 + 1);
  CHECK(RunsMatch(runs, bottomUp, -12));
  CHECK_FALSE(RunsMatch(runs, picture.data(), 12));
  std::vector<uint32_t> blank(12 * 7, 0);
  WriteRuns(runs, blank.data() + 6 * 12, -12);
  CHECK(blank == picture);
}
