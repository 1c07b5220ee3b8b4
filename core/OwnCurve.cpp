// core/OwnCurve.cpp
#include "core/OwnCurve.h"
#include <cstdio>

const wchar_t *OwnCurveValueName(int band, wchar_t (&name)[16]) {
  swprintf(name, 16, L"Custom%d", band);
  return name;
}

void LoadOwnCurve(const SettingsKey &store, int32_t (&levels)[kBandCount]) {
  for (int band = 0; band < kBandCount; ++band) {
    wchar_t name[16];
    levels[band] = BandLevelFromValue(store.ReadInt(OwnCurveValueName(band, name), BandOffset));
  }
}

void SaveOwnCurve(SettingsKey &store, const int32_t *levels) {
  for (int band = 0; band < kBandCount; ++band) {
    wchar_t name[16];
    store.WriteInt(OwnCurveValueName(band, name), BandValueFromLevel(levels[band]));
  }
}

void BuildCurveList(std::vector<EqPreset> &list, const int32_t *ownLevels,
                    const LabelTable &labels) {
  BuildPresetList(list, labels);
  EqPreset own;
  own.name = labels.GetLabel(LBL_CUSTOM);
  for (int band = 0; band < kBandCount; ++band) own.levels[band] = ownLevels[band];
  list.push_back(own);
}

int32_t FindCurve(const std::vector<EqPreset> &curves, const int32_t *levels) {
  for (size_t i = 0; i < curves.size(); ++i) {
    bool same = true;
    for (int band = 0; band < kBandCount && same; ++band)
      same = curves[i].levels[band] == levels[band];
    if (same) return static_cast<int32_t>(i);
  }
  return -1;
}
