// skin/EqualizerGeometry.h
// The equalizer's measures and the rules of its preset grid and band bars,
// as plain functions of the widget's size and its images' sizes.
#pragma once
#include <cstdint>

struct EqualizerMeasures {
  int32_t W = 0;     // widget width
  int32_t H = 0;     // widget height
  int32_t B = 0;     // background image height: the bottom band both renderings use
  int32_t yoff = 0;  // H - B: top of the bottom band
  int32_t colW = 0;  // W / 10: one band's column
  int32_t rowH = 0;  // B / 13: one level step
  int32_t rows = 0;  // B / 30: preset rows per column
  int32_t m = 0;     // (30 - check box height) / 2: check box inset
};

constexpr int32_t kPresetRowHeight = 30;
constexpr int32_t kPresetColumnWidth = 200;
// Levels the graph can show; others are drawn at the nearest end.
constexpr int32_t kGraphLevelMax = 6;

// The frequency the graph writes under band `band` (0 to 9), or null: "128",
// "1K", "4K" and "16K" under bands 0, 3, 6 and 8.
const wchar_t *GraphBandLabel(int32_t band);

EqualizerMeasures MeasureEqualizer(int32_t width, int32_t height, int32_t backgroundHeight,
                                   int32_t checkBoxHeight);

struct PresetCellOrigin {
  int32_t x;
  int32_t y;
};
// Widget-local top-left corner of preset i's check box.
PresetCellOrigin PresetCell(int32_t index, const EqualizerMeasures &mm);

// The grid cell at (dx, dy) from the hot spot's top-left corner, or -1 when
// the point lies outside the grid (right of the last whole column, or below
// the last row).
int32_t PresetCellAt(int32_t dx, int32_t dy, const EqualizerMeasures &mm);

// The piece of the bar image drawn for one band: destination corner and
// source rectangle, widget-local, in pixels.
struct BarPiece {
  int32_t x;
  int32_t y;
  int32_t sx;
  int32_t sy;
  int32_t sw;
  int32_t sh;
};
BarPiece GraphBar(int32_t band, int32_t level, const EqualizerMeasures &mm,
                  int32_t barImageHeight);

// The band whose column holds dx (from the graph's left edge), the columns
// beyond the ends counting as the first and the last.
int32_t GraphBandAt(int32_t dx, const EqualizerMeasures &mm);
// The level of the scale's row at dy (from the band's top row): +6 in the top
// row of rowH pixels, each row below one less, -6 from the thirteenth row
// down; above the band +6, below it -6.
int32_t GraphLevelAt(int32_t dy, const EqualizerMeasures &mm);
// The level within the graph's scale, -6 to +6.
int32_t ClampGraphLevel(int32_t level);
