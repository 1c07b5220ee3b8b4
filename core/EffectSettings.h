// core/EffectSettings.h
// The effect settings record: the Boost Volume switch with its ten equalizer
// band levels, and the Virtual 3D switch. Levels are what the user interface
// and the presets use; values (level + BandOffset) are stored and sent.
#pragma once
#include <cstdint>

constexpr int kBandCount = 10;

// value = level + BandOffset; a missing stored value (4) is level 0.
constexpr int BandOffset = 4;

// The two directions of that rule. They wrap around at the ends of the 32-bit
// range instead of overflowing, so every stored number, -2147483648 included,
// turns into a level and back into exactly the same value.
constexpr int32_t BandLevelFromValue(int32_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) - BandOffset);
}
constexpr int32_t BandValueFromLevel(int32_t level) {
  return static_cast<int32_t>(static_cast<uint32_t>(level) + BandOffset);
}

struct EffectSettings {
  int32_t boost = 0;                    // 0 or 1: Boost Volume, stored as "Enable"
  int32_t surround = 0;                 // nonzero = Virtual 3D on, stored as "Surround"
  int32_t bandLevels[kBandCount] = {};  // band 0 first; 0 is flat
};

// Reads the record from the per-user store: boost from "Enable", surround from
// "Surround", level i = stored "Baud<i>" - BandOffset. Creates nothing.
EffectSettings LoadEffectSettings();
class SettingsKey;
// The same through a key the caller holds open for more reads.
EffectSettings LoadEffectSettings(const SettingsKey &store);

// Replaces all ten band levels with levels[0..9] (a preset's, or those an
// equalizer widget holds); the two switches are left as they are.
void ApplyPresetLevels(EffectSettings &settings, const int32_t *levels);
