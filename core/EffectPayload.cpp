// core/EffectPayload.cpp
#include "core/EffectPayload.h"

// Turns settings into what the driver takes: levels become band values, then doubles, so level -4
// is sent as 0.0 and level 0 as 4.0.
EqualizerPayload BuildEqualizerPayload(const EffectSettings &settings) {
  int32_t values[kBandCount];
  for (int band = 0; band < kBandCount; ++band)
    values[band] = BandValueFromLevel(settings.bandLevels[band]);
  return EqualizerPayloadFromValues(values);
}

EqualizerPayload EqualizerPayloadFromValues(const int32_t (&values)[kBandCount]) {
  EqualizerPayload payload;
  for (int band = 0; band < kBandCount; ++band) payload.values[band] = values[band];
  return payload;
}

EffectFlags EffectFlagsFor(bool boost, bool surround) {
  return (boost ? EFFECT_BOOST : 0u) | (surround ? EFFECT_SURROUND : 0u);
}

// Any nonzero switch counts as on; both on give 0xC.
EffectFlags BuildEffectFlags(const EffectSettings &settings) {
  return EffectFlagsFor(settings.boost != 0, settings.surround != 0);
}
