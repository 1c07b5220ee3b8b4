// core/EffectPayload.h
// What the driver channel sends, built from the settings record: the ten band
// values as doubles, the effect flags mask and the fixed surround level.
#pragma once
#include <cstdint>
#include "core/EffectSettings.h"

typedef uint32_t EffectFlags;
constexpr EffectFlags EFFECT_BOOST = 0x4;
constexpr EffectFlags EFFECT_SURROUND = 0x8;

// The level of the Virtual 3D effect; not stored, not set by the user.
constexpr double SurroundLevel = 4.5;

// Ten IEEE-754 doubles, band 0 first, each exactly the integer band value.
// x86 stores doubles little-endian, which is the driver's byte order.
struct EqualizerPayload {
  double values[kBandCount];
};
static_assert(sizeof(EqualizerPayload) == 80, "the driver takes exactly 80 bytes of band values");

// Band value i = bandLevels[i] + BandOffset.
EqualizerPayload BuildEqualizerPayload(const EffectSettings &settings);

// From band values as stored (already level + BandOffset), as the tray pushes them.
EqualizerPayload EqualizerPayloadFromValues(const int32_t (&values)[kBandCount]);

// (boost ? EFFECT_BOOST : 0) | (surround ? EFFECT_SURROUND : 0).
EffectFlags BuildEffectFlags(const EffectSettings &settings);
EffectFlags EffectFlagsFor(bool boost, bool surround);
