// tests/panel/ScreenReading.cpp
#include "ScreenReading.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include "PanelSkinImages.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/Poll.h"

namespace panel_test {

namespace {

int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

// Green to amber: the colour ramp of the bars, never the greys of the scale.
bool IsBarPixel(uint32_t rgb) {
  int r = Channel(rgb, 16), g = Channel(rgb, 8), b = Channel(rgb, 0);
  int top = r > g ? r : g;
  return top > 150 && top - b > 80;
}

}  // namespace

// The graph's band lies at canvas rows 220 to 379; band i's bar is 32 pixels
// wide in the column from x = 220 + 40 i. Bars meet at row 78 of the band:
// positive levels end at row 77 and reach up 12 rows a step, negative ones
// start at row 78 and reach down, level 0 is the block of rows 72 to 83; so
// level v > 0 starts at row 72 - 12 v and level v < 0 ends at row 83 + 12 |v|
// (grid lines cross them every 12 rows; -6 has two rows more).
std::vector<int> GraphLevels(const testsupport::ScreenCapture &capture) {
  std::vector<int> levels(10, 99);
  if (capture.Width() < 620 || capture.Height() < 380) return levels;
  for (int band = 0; band < 10; ++band) {
    int x = 220 + 40 * band + 20;
    int top = -1, bottom = -1;
    for (int row = 0; row < 160; ++row) {
      if (!IsBarPixel(capture.At(x, 220 + row))) continue;
      if (top < 0) top = row;
      bottom = row;
    }
    if (top < 0) continue;
    if (top <= 71)
      levels[band] = int(std::lround((72 - top) / 12.0));
    else if (bottom >= 84)
      levels[band] = -int(std::lround((bottom - 83) / 12.0));
    else
      levels[band] = 0;
  }
  return levels;
}

std::vector<int> WaitForGraph(HWND window, const std::vector<int> &expected, DWORD milliseconds) {
  std::vector<int> seen;
  testsupport::WaitFor(
      [&] {
        testsupport::ScreenCapture capture;
        if (!capture.Take(window)) return false;
        seen = GraphLevels(capture);
        return seen == expected;
      },
      milliseconds);
  return seen;
}

int ToggleShown(const testsupport::ScreenCapture &capture, int x, int y) {
  const int columns = 24;
  double difference[2] = {1e9, 1e9};
  for (int state = 0; state < 2; ++state) {
    GpBitmapOwner image = LoadSkinImage(state == 1 ? 141 : 140);
    const int w = testsupport::BitmapWidth(image.Get()), h = testsupport::BitmapHeight(image.Get());
    const std::vector<uint32_t> pixels = testsupport::BitmapPixels(image.Get());
    if (pixels.empty()) continue;
    if (x + columns > capture.Width() || y + h > capture.Height() || w < columns) continue;
    // The focus cue, drawn just inside the plate of a focused switch, is left out.
    const int margin = 3;
    double sum = 0;
    for (int py = margin; py < h - margin; ++py)
      for (int px = margin; px < columns; ++px) {
        uint32_t a = pixels[size_t(py) * w + px], b = capture.At(x + px, y + py);
        for (int shift : {0, 8, 16}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
      }
    difference[state] = sum / (3.0 * (columns - margin) * (h - 2 * margin));
  }
  const double close = 4.0;  // per channel: an exact copy, whatever the screen's rounding
  if (difference[1] < close && difference[1] < difference[0]) return 1;
  if (difference[0] < close && difference[0] < difference[1]) return 0;
  return -1;
}

}  // namespace panel_test
