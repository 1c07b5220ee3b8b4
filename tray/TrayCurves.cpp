// tray/TrayCurves.cpp
#include "tray/TrayCurves.h"
#include "resources/tray/TrayResourceIds.h"

static_assert(ID_CURVE_CUSTOM - ID_CURVE_POP + 1 == kCurveCount,
              "one command for each curve, in the list's order");
static_assert(ID_CURVE_POP + kOwnCurvePosition == ID_CURVE_CUSTOM, "Custom comes last");

int32_t CurveOfCommand(UINT id) {
  // Checked before the subtraction, which is unsigned and would wrap for a smaller id.
  // ID_CURVE_POP gives 0 and ID_CURVE_CUSTOM gives kCurveCount - 1.
  if (id < ID_CURVE_POP || id > ID_CURVE_CUSTOM) return -1;
  return static_cast<int32_t>(id - ID_CURVE_POP);
}

TrayCurves::TrayCurves() {
  const int32_t flat[kBandCount] = {};
  BuildCurveList(curves_, flat, TheLabelTable);
}

void TrayCurves::Label(framework::Menu &menu, const LabelTable &labels) const {
  framework::Menu::SetTextByPosition(menu.SubMenu(0), kCurveMenuPosition,
                                     labels.GetLabel(LBL_EQUALIZER).c_str());
  // The names go into a list of their own, so that labelling leaves curves_ and the mark as they
  // are.
  std::vector<EqPreset> named;
  BuildCurveList(named, curves_[kOwnCurvePosition].levels, labels);
  for (int32_t position = 0; position < kCurveCount; ++position)
    menu.SetRadioItemByCommand(ID_CURVE_POP + position, named[position].name.c_str());
}

void TrayCurves::Refresh(framework::Menu &menu, const SettingsKey &store) {
  int32_t stored[kBandCount];
  for (int band = 0; band < kBandCount; ++band)
    stored[band] = BandLevelFromValue(store.LoadBandValue(band));
  // Must come before FindCurve, or the stored bands would be compared with the own curve of the
  // opening before.
  LoadOwnCurve(store, curves_[kOwnCurvePosition].levels);
  // With -1 no position equals the mark, so the loop below clears every check.
  marked_ = FindCurve(curves_, stored);
  for (int32_t position = 0; position < kCurveCount; ++position)
    menu.CheckByCommand(ID_CURVE_POP + position, position == marked_);
}

// The pointer leads into curves_: the next Refresh overwrites the own curve's levels in place.
const int32_t *TrayCurves::Levels(int32_t position) const {
  if (position < 0 || position >= kCurveCount) return nullptr;
  return curves_[position].levels;
}
