// core/EffectSettings.cpp
#include "core/EffectSettings.h"
#include "core/SettingsStore.h"

// Builds a fresh record from the store on each call, shifting band values to levels: a stored 4
// becomes 0, a stored 0 becomes -4.
EffectSettings LoadEffectSettings() {
  EffectSettings settings;
  settings.boost = SettingsStore::LoadBoost() ? 1 : 0;
  settings.surround = SettingsStore::LoadSurround();
  for (int band = 0; band < kBandCount; ++band)
    settings.bandLevels[band] = BandLevelFromValue(SettingsStore::LoadBandValue(band));
  return settings;
}

// Ten entries are read, so levels must hold that many.
void ApplyPresetLevels(EffectSettings &settings, const int32_t *levels) {
  for (int band = 0; band < kBandCount; ++band) settings.bandLevels[band] = levels[band];
}
