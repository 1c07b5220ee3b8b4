// core/EffectSettings.h
// The effect settings record: the Boost Volume switch with its ten equalizer
// band levels, and the Virtual 3D switch. Levels are what the user interface
// and the presets use; values (level + BandOffset) are stored and sent.
#pragma once
#include <cstdint>

constexpr int kBandCount = 10;

// value = level + BandOffset; a missing stored value (4) is level 0.
constexpr int BandOffset = 4;

struct EffectSettings {
  int32_t boost = 0;                    // 0 or 1: Boost Volume, stored as "Enable"
  int32_t surround = 0;                 // nonzero = Virtual 3D on, stored as "Surround"
  int32_t bandLevels[kBandCount] = {};  // band 0 first; 0 is flat
};

// Reads the record from the per-user store: boost from "Enable", surround from
// "Surround", level i = stored "Baud<i>" - BandOffset. Creates nothing.
EffectSettings LoadEffectSettings();

// Replaces all ten band levels; the two switches are left as they are.
void ApplyPresetLevels(EffectSettings &settings, const int32_t (&levels)[kBandCount]);
