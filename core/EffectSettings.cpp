// core/EffectSettings.cpp
#include "core/EffectSettings.h"
#include "core/SettingsKey.h"

EffectSettings LoadEffectSettings() {
  // Every value through one handle of the key.
  return LoadEffectSettings(SettingsKey(SettingsKey::kReading));
}

EffectSettings LoadEffectSettings(const SettingsKey &store) {
  EffectSettings settings;
  settings.boost = store.LoadBoost() ? 1 : 0;
  settings.surround = store.LoadSurround();
  for (int band = 0; band < kBandCount; ++band)
    settings.bandLevels[band] = BandLevelFromValue(store.LoadBandValue(band));
  return settings;
}

// Ten entries are read, so levels must hold that many.
void ApplyPresetLevels(EffectSettings &settings, const int32_t *levels) {
  for (int band = 0; band < kBandCount; ++band) settings.bandLevels[band] = levels[band];
}
