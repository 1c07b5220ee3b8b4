// skin/CAnimEqualizer.h
// The equalizer widget: in preset-list mode a grid of the curves (the eight
// presets and the user's own, "Custom") with check boxes, in graph mode the
// ten band levels as bars on a +6..-6 scale, which a drag on a band's column
// sets.
// Both renderings live in off-screen buffers; a paint renders the current
// mode's buffer when what it shows changed since its last rendering (the
// widget's place, the levels, the system's look), then copies it.
#pragma once
#include <vector>
#include "core/EqPreset.h"
#include "core/OwnCurve.h"
#include "skin/AnimHotSpot.h"
#include "skin/CAnimItem.h"
#include "skin/CAnimPanel.h"
#include "skin/EqualizerGeometry.h"
#include "skin/GdipOwner.h"
#include "skin/PaintMemo.h"

constexpr int32_t EQ_MODE_GRAPH = 0;
constexpr int32_t EQ_MODE_PRESETS = 1;

class CAnimEqualizer : public CAnimItem {
 public:
  // The list holds the first `curves` of the eight presets and "Custom"
  // (flat until SetCurveLevels gives it levels).
  CAnimEqualizer(int32_t id, AnimNotifyProc notify, void *context,
                 int32_t curves = kCurveCount);
  int32_t Tick() override;
  ~CAnimEqualizer() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;
  void Attach(CAnimHitList *hitList) override;

  // Places the widget; its hot spot is the bottom band; both buffers are
  // made anew, to be rendered when their mode is painted.
  void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Copies ten levels; the graph is rendered again when it is next painted.
  // No notification, no repaint.
  void SetBands(const int32_t *levels);
  const int32_t *GetBands() const { return bands_; }
  // Sets one band's level as an edit does, the graph rendered again when it
  // is next painted; true when the level changed.
  bool SetBandLevel(int32_t band, int32_t level);
  // A level set from the keyboard, an edit as a drag's is: when it changes
  // the band, notifies AN_EQEDITED at once; true then.
  bool EditBand(int32_t band, int32_t level);
  // The levels a pick of the list's entry `position` loads (the own curve's).
  void SetCurveLevels(int32_t position, const int32_t *levels);
  // Marks the entry `position` as the picked one, as a pick on it does.
  void SelectCurve(int32_t position);
  // A non-zero mode also forgets the hovered preset.
  void SetMode(int32_t mode);
  int32_t GetMode() const { return mode_; }

  // The two renderings into their buffers; a paint calls the current mode's
  // when its buffer is out of date.
  void DrawPresetList();
  void DrawGraph();
  // Hover test of the preset grid at a canvas point inside the hot spot.
  bool HitPreset(int32_t x, int32_t y);
  // A press in preset-list mode, a release that changed nothing in graph
  // mode: picks the hovered preset (preset-list mode) and notifies
  // AN_EQCHANGED.
  void OnClick();

  int32_t GetHovered() const { return hovered_; }
  int32_t GetSelected() const { return selected_; }
  const std::vector<EqPreset> &GetPresets() const { return presets_; }
  const AnimHotSpot &HotSpot() const { return hotSpot_; }
  EqualizerMeasures Measures() const;

 private:
  static int32_t HitProc(uint32_t event, void *user, int32_t x, int32_t y);
  // The graph's press, held moves and release: a drag on one band's column.
  int32_t OnGraphPointer(uint32_t event, int32_t x, int32_t y);
  void PaintChildren(Gdiplus::GpGraphics *graphics);
  // Renders the current mode's buffer when it is out of date.
  void RenderShownBuffer();
  // The current mode's buffer, and the check mark in preset-list mode; true
  // unless a drawing call failed.
  bool PaintBuffer(Gdiplus::GpGraphics *graphics, const EqualizerMeasures &mm) const;
  // Where the buffer and the check mark go.
  PaintRegion DrawnRegion(const EqualizerMeasures &mm) const;
  // The check mark's top-left corner in preset-list mode; false without a
  // selected preset.
  bool CheckMarkAt(const EqualizerMeasures &mm, int32_t &x, int32_t &y) const;

  int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  std::vector<EqPreset> presets_;
  std::vector<CAnimItem *> children_;  // borrowed; painted under both renderings
  AnimHotSpot hotSpot_;
  CAnimPanel background_;
  Gdiplus::GpImage *backgroundImage_;  // borrowed: image 138
  Gdiplus::GpImage *barImage_;         // borrowed: image 130
  GpBitmapOwner graphBuffer_;
  GpBitmapOwner listBuffer_;
  Gdiplus::GpImage *checkedImage_;    // borrowed: image 132
  Gdiplus::GpImage *uncheckedImage_;  // borrowed: image 131
  int32_t bands_[kBandCount] = {-6, 0, -5, 0, -4, 0, -3, 0, -2, 0};
  int32_t hovered_ = -1;
  int32_t selected_ = -1;
  int32_t mode_ = EQ_MODE_PRESETS;
  int32_t draggedBand_ = -1;  // the band a press on the graph holds, or -1
  int32_t levelAtPress_ = 0;  // that band's level at the press
  uint32_t renderings_ = 0;  // counts the renderings into the buffers
  bool graphOutOfDate_ = false;
  bool listOutOfDate_ = false;
  uint32_t look_ = 0;  // the system look the buffers were rendered in
  PaintMemo memo_{1};
};
