// skin/EqualizerGeometry.cpp
#include "skin/EqualizerGeometry.h"
#include <cstdlib>
#include "core/EffectSettings.h"

const wchar_t *GraphBandLabel(int32_t band) {
  switch (band) {
    case 0: return L"128";
    case 3: return L"1K";
    case 6: return L"4K";
    case 8: return L"16K";
    default: return nullptr;
  }
}

EqualizerMeasures MeasureEqualizer(int32_t width, int32_t height, int32_t backgroundHeight,
                                   int32_t checkBoxHeight) {
  EqualizerMeasures mm;
  mm.W = width;
  mm.H = height;
  mm.B = backgroundHeight;
  mm.yoff = height - backgroundHeight;
  // The remainder is dropped: a width of 405 gives columns of 40, and GraphBandAt counts the last
  // 5 pixels as band 9.
  mm.colW = width / 10;
  mm.rowH = backgroundHeight / 13;
  mm.rows = backgroundHeight / kPresetRowHeight;
  mm.m = (kPresetRowHeight - checkBoxHeight) / 2;
  return mm;
}

PresetCellOrigin PresetCell(int32_t index, const EqualizerMeasures &mm) {
  PresetCellOrigin cell{mm.m, mm.m + mm.yoff};
  // Without a whole row the divisions below would be by zero, so every index gets the first cell.
  if (mm.rows <= 0) return cell;
  // Cells fill a column downwards before the next one starts: with 4 rows, index 5 lands in column
  // 1, row 1.
  cell.x = mm.m + (index / mm.rows) * kPresetColumnWidth;
  cell.y = mm.m + (index % mm.rows) * kPresetRowHeight + mm.yoff;
  return cell;
}

int32_t PresetCellAt(int32_t dx, int32_t dy, const EqualizerMeasures &mm) {
  if (dx < 0 || dy < 0) return -1;
  if (dx >= (mm.W / kPresetColumnWidth) * kPresetColumnWidth) return -1;
  if (dy >= mm.rows * kPresetRowHeight) return -1;
  // The inverse of PresetCell: with 4 rows, (250, 40) gives 4 * 1 + 1 = 5. The cell is not checked
  // against the number of presets, so the caller has to do that.
  return mm.rows * (dx / kPresetColumnWidth) + dy / kPresetRowHeight;
}

BarPiece GraphBar(int32_t band, int32_t level, const EqualizerMeasures &mm,
                  int32_t barImageHeight) {
  // Levels beyond the scale would take rows from outside the bar image.
  const int32_t v = ClampGraphLevel(level);

  const double rowH = mm.rowH;
  const int32_t x = (band + 1) * mm.colW;  // the column's right edge
  // The middle of the row below the level's own, hence the 1.5 rows taken off for the top edge.
  // With rowH 10 and yoff 0, level 2 gives 55 and a top of 40.
  const double yc = (7 - v + 0.5) * rowH + mm.yoff;
  const double h = std::abs(v) * rowH;

  BarPiece piece;
  piece.x = (x - mm.colW) + 4;
  piece.sx = 0;
  piece.sw = mm.colW - 8;
  if (v == 0) {
    piece.y = static_cast<int32_t>(yc - 1.5 * rowH);
    piece.sy = static_cast<int32_t>((barImageHeight / 2) - rowH / 2);
    piece.sh = mm.rowH;
  } else if (v >= 1) {
    piece.y = static_cast<int32_t>(yc - 1.5 * rowH);
    piece.sy = static_cast<int32_t>(barImageHeight / 2.0 - h);
    // The extra half row brings the bar down to the middle of the zero row: for level 2 at rowH
    // 10, from 40 to 65.
    piece.sh = static_cast<int32_t>(h + rowH / 2);
  } else {
    const double extra = v == -kGraphLevelMax ? 2.0 : 0.0;
    // Negative bars hang from that same middle line whatever their level: at rowH 10, level -2 has
    // yc 95 and starts at 95 - 20 - 10 = 65.
    piece.y = static_cast<int32_t>(yc - h - rowH);
    piece.sy = barImageHeight / 2;
    piece.sh = static_cast<int32_t>(h + rowH / 2 + extra);
  }
  return piece;
}

int32_t ClampGraphLevel(int32_t level) {
  if (level > kGraphLevelMax) return kGraphLevelMax;
  if (level < -kGraphLevelMax) return -kGraphLevelMax;
  return level;
}

int32_t GraphBandAt(int32_t dx, const EqualizerMeasures &mm) {
  if (dx < 0 || mm.colW <= 0) return 0;
  const int32_t band = dx / mm.colW;
  return band < kBandCount ? band : kBandCount - 1;
}

int32_t GraphLevelAt(int32_t dy, const EqualizerMeasures &mm) {
  if (mm.rowH <= 0) return 0;
  if (dy < 0) return kGraphLevelMax;
  const int32_t row = dy / mm.rowH;
  // At rowH 10, dy 45 is row 4 and gives +2, the row where GraphBar starts that level's bar.
  return row > 2 * kGraphLevelMax ? -kGraphLevelMax : ClampGraphLevel(kGraphLevelMax - row);
}
