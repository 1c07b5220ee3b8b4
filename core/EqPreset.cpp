// core/EqPreset.cpp
#include "core/EqPreset.h"

// Holds the fixed preset rows and turns them into entries a caller can own. The list builder
// resolves each row's label id to text and copies its levels; applying a preset passes on only the
// levels, so its name never reaches the settings.
const EqPresetDefinition kEqPresets[kPresetCount] = {
    {LBL_POP, {-1, -1, 0, 1, 2, 2, 1, 0, -1, -1}},
    {LBL_LIVE, {-1, -2, -1, 1, 3, 3, 2, 1, 0, -1}},
    {LBL_ROCK, {3, 2, 1, 0, -1, -1, 0, 1, 2, 3}},
    {LBL_DANCE, {2, 4, 2, 0, 1, 2, 3, 2, 1, 0}},
    {LBL_JAZZ, {2, 1, 0, 1, -1, -1, 0, 1, 2, 3}},
    {LBL_CLASSICAL, {3, 2, 1, 1, 0, 0, 1, 2, 3, 3}},
    {LBL_FLAT, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {LBL_PIANO, {2, 1, 0, 1, 2, 1, 2, 3, 2, 1}},
};

void BuildPresetList(std::vector<EqPreset> &list) { BuildPresetList(list, TheLabelTable); }

void BuildPresetList(std::vector<EqPreset> &list, const LabelTable &labels) {
  for (const EqPresetDefinition &definition : kEqPresets) {
    EqPreset preset;
    preset.name = labels.GetLabel(definition.name);
    for (int band = 0; band < kBandCount; ++band) preset.levels[band] = definition.levels[band];
    // Nothing is cleared first, so a second call on the same list leaves sixteen entries.
    list.push_back(preset);
  }
}

void ApplyPreset(EffectSettings &settings, const EqPreset &preset) {
  ApplyPresetLevels(settings, preset.levels);
}
