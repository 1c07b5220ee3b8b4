// core/SettingsKey.cpp
#include "core/SettingsKey.h"
#include <cstdio>
#include "core/SettingsStore.h"

SettingsKey::SettingsKey(Purpose purpose) : purpose_(purpose) {
  key_.SetRoot(HKEY_CURRENT_USER);
  open_ = key_.Hold(SettingsKeyPath, purpose == kWriting);
}

int32_t SettingsKey::ReadInt(const wchar_t *name, int32_t defaultValue) const {
  if (!open_) return defaultValue;
  wchar_t fallback[16];
  swprintf(fallback, 16, L"%d", static_cast<int>(defaultValue));
  return SettingsStore::ParseNumber(key_.ReadString(name, fallback).c_str());
}

bool SettingsKey::WriteInt(const wchar_t *name, int32_t value) {
  if (!open_) return false;
  wchar_t text[16];
  swprintf(text, 16, L"%d", static_cast<int>(value));
  if (key_.WriteString(name, text)) return true;
  if (purpose_ != kWriting || !key_.HeldKeyDeleted()) return false;
  open_ = key_.Hold(SettingsKeyPath, true);
  return open_ && key_.WriteString(name, text);
}

bool SettingsKey::LoadBoost() const { return ReadInt(L"Enable", 0) == 1; }

int32_t SettingsKey::LoadSurround() const { return ReadInt(L"Surround", 0); }

int32_t SettingsKey::LoadBandValue(int band) const {
  wchar_t name[16];
  return ReadInt(SettingsStore::BandValueName(band, name), 4);
}

void SettingsKey::SaveBoost(bool on) { WriteInt(L"Enable", on ? 1 : 0); }

void SettingsKey::SaveSurround(bool on) { WriteInt(L"Surround", on ? 1 : 0); }

void SettingsKey::SaveBandValue(int band, int32_t value) {
  wchar_t name[16];
  WriteInt(SettingsStore::BandValueName(band, name), value);
}
