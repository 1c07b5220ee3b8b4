// core/SettingsPush.cpp
#include "core/SettingsPush.h"
#include "core/EffectPayload.h"
#include "core/OwnCurve.h"
#include "core/SettingsKey.h"

namespace {

void SendSurroundLevel(DriverChannel &channel) {
  const double level = SurroundLevel;
  channel.SetSurroundLevel(&level);
}

// SetEffects with the flags, then Activate: the end of every push.
void SendFlagsAndActivate(DriverChannel &channel, EffectFlags flags) {
  channel.SetEffects(&flags);
  channel.Activate();
}

// The apply's stores, through one handle of the key, with its requests on
// `channel` when it is open (null: stored only). Stored in the order Enable,
// Baud0..Baud9 (Boost Volume on), Surround, then the own curve; sent in the
// order band values, surround level, flags, activate.
void StoreAndSend(DriverChannel *channel, const EffectSettings &settings,
                  const int32_t *ownCurve) {
  SettingsKey store(SettingsKey::kWriting);
  if (settings.boost) {
    store.SaveBoost(true);
    for (int band = 0; band < kBandCount; ++band)
      store.SaveBandValue(band, BandValueFromLevel(settings.bandLevels[band]));
    const EqualizerPayload payload = BuildEqualizerPayload(settings);
    if (channel != nullptr) channel->SetEqualizer(payload.values, sizeof payload.values);
  } else {
    store.SaveBoost(false);
  }
  if (settings.surround != 0) {
    store.SaveSurround(true);
    if (channel != nullptr) SendSurroundLevel(*channel);
  } else {
    store.SaveSurround(false);
  }
  if (ownCurve != nullptr) SaveOwnCurve(store, ownCurve);
  if (channel != nullptr) SendFlagsAndActivate(*channel, BuildEffectFlags(settings));
}

}  // namespace

int32_t StoreAndSendSettings(DriverChannel &channel, const EffectSettings &settings,
                             const int32_t *ownCurve) {
  const int32_t opened = channel.Open();
  if (opened != CHANNEL_OK) return opened;
  StoreAndSend(&channel, settings, ownCurve);
  channel.Close();
  return CHANNEL_OK;
}

void StoreAndSendCurve(DriverChannel &channel, const int32_t *levels, bool surround) {
  EffectSettings settings;
  settings.boost = 1;
  settings.surround = surround ? 1 : 0;
  ApplyPresetLevels(settings, levels);
  const bool open = channel.Open() == CHANNEL_OK;
  StoreAndSend(open ? &channel : nullptr, settings, nullptr);
  channel.Close();
}

void SendStoredSettings(DriverChannel &channel) {
  // Read in the order Enable, Baud0..Baud9 (Boost Volume on), Surround,
  // through one handle of the key.
  const SettingsKey store(SettingsKey::kReading);
  EffectFlags flags = 0;
  if (store.LoadBoost()) {
    flags = EFFECT_BOOST;
    // The stored values (level + 4), band 0 first, as doubles.
    int32_t values[kBandCount];
    for (int band = 0; band < kBandCount; ++band) values[band] = store.LoadBandValue(band);
    const EqualizerPayload payload = EqualizerPayloadFromValues(values);
    channel.SetEqualizer(&payload, sizeof payload);
  }
  if (store.LoadSurround() != 0) {
    flags |= EFFECT_SURROUND;
    SendSurroundLevel(channel);
  }
  SendFlagsAndActivate(channel, flags);
}

void SendMenuSwitches(DriverChannel &channel, bool boost, bool surround) {
  const EffectFlags flags = EffectFlagsFor(boost, surround);
  if (channel.Open() == CHANNEL_OK) {
    // The menu sends the surround level whether or not Virtual 3D is on.
    SendSurroundLevel(channel);
    SendFlagsAndActivate(channel, flags);
  }
  channel.Close();
}
