// core/OwnCurve.h
// The user's own equalizer curve, "Custom": the ten levels of the last edit
// on the control panel's graph, kept under the settings key as "Custom0" to
// "Custom9" in the encoding of "Baud0".."Baud9" (level + BandOffset, decimal
// text); flat, every value 4, while none is stored. It is picked like a
// preset, after the eight, from the panel's list and the tray's menu.
#pragma once
#include <cstdint>
#include <vector>
#include "core/EffectSettings.h"
#include "core/EqPreset.h"
#include "core/LabelTable.h"
#include "core/SettingsKey.h"

// The own curve's place in the list of curves a user picks from.
constexpr int kOwnCurvePosition = kPresetCount;
constexpr int kCurveCount = kPresetCount + 1;

// "Custom<band>" into name; returns name.
const wchar_t *OwnCurveValueName(int band, wchar_t (&name)[16]);

// The stored own curve as levels; every missing or unreadable value reads
// as 4, level 0.
void LoadOwnCurve(const SettingsKey &store, int32_t (&levels)[kBandCount]);
// Stores the ten levels as "Custom0".."Custom9", band 0 first.
void SaveOwnCurve(SettingsKey &store, const int32_t *levels);

// Appends the eight presets and then "Custom" with `ownLevels` (names from
// `labels`) to the caller's list.
void BuildCurveList(std::vector<EqPreset> &list, const int32_t *ownLevels,
                    const LabelTable &labels);

// The position of the first curve whose ten levels are `levels`, or -1.
int32_t FindCurve(const std::vector<EqPreset> &curves, const int32_t *levels);
