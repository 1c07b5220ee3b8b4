// core/EqPreset.h
// The eight equalizer presets in display order, and the list the equalizer
// widget builds from them with names in the system's language.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "core/EffectSettings.h"
#include "core/LabelTable.h"

constexpr int kPresetCount = 8;

struct EqPreset {
  std::wstring name;                // display name from the label table; owned by the entry
  int32_t levels[kBandCount] = {};  // band levels (not values), band 0 first
};

// One row of the fixed preset table.
struct EqPresetDefinition {
  LabelId name;
  int32_t levels[kBandCount];
};

// POP, LIVE, Rock, Dance, Jazz, Classical, Flat, Piano.
extern const EqPresetDefinition kEqPresets[kPresetCount];

// Appends the eight presets, in table order, to the end of the caller's list;
// names come from TheLabelTable. The list is neither emptied nor inspected.
void BuildPresetList(std::vector<EqPreset> &list);

// The same, with names from the given table (tests pick the language).
void BuildPresetList(std::vector<EqPreset> &list, const LabelTable &labels);

// Choosing a preset: its ten levels replace the record's; the switches stay.
void ApplyPreset(EffectSettings &settings, const EqPreset &preset);
