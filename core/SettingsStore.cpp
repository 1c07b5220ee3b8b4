// core/SettingsStore.cpp
#include "core/SettingsStore.h"
#include <climits>
#include <cstdio>
#include <cwctype>
#include "core/RegistryKey.h"

const wchar_t SettingsKeyPath[] = L"Software\\Vocaro";

namespace SettingsStore {

int32_t ParseNumber(const wchar_t *text) {
  if (!text) return 0;
  while (iswspace(*text)) ++text;
  bool negative = false;
  if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
  // Accumulate the magnitude in 64 bits and stop growing once it is past
  // 32 bits: an out-of-range number gives INT_MAX or INT_MIN, as _wtoi does.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; *text >= L'0' && *text <= L'9'; ++text) {
    if (magnitude <= limit) magnitude = magnitude * 10 + (*text - L'0');
  }
  if (negative) return magnitude >= limit ? INT_MIN : static_cast<int32_t>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int32_t>(magnitude);
}

const wchar_t *BandValueName(int band, wchar_t (&name)[16]) {
  swprintf(name, 16, L"Baud%d", band);
  return name;
}

int32_t ReadInt(const wchar_t *name, int32_t defaultValue) {
  RegistryKey key;
  key.SetRoot(HKEY_CURRENT_USER);
  // The read path never creates the key.
  if (!key.KeyExists(SettingsKeyPath)) return defaultValue;
  if (!key.Open(SettingsKeyPath, true)) return defaultValue;
  wchar_t fallback[16];
  swprintf(fallback, 16, L"%d", static_cast<int>(defaultValue));
  return ParseNumber(key.ReadString(name, fallback).c_str());
}

bool WriteInt(const wchar_t *name, int32_t value) {
  RegistryKey key;
  key.SetRoot(HKEY_CURRENT_USER);
  if (!key.Open(SettingsKeyPath, true)) return false;
  wchar_t text[16];
  swprintf(text, 16, L"%d", static_cast<int>(value));
  return key.WriteString(name, text);
}

bool LoadBoost() { return ReadInt(L"Enable", 0) == 1; }

int32_t LoadSurround() { return ReadInt(L"Surround", 0); }

int32_t LoadBandValue(int band) {
  wchar_t name[16];
  return ReadInt(BandValueName(band, name), 4);
}

void SaveBoost(bool on) { WriteInt(L"Enable", on ? 1 : 0); }

void SaveSurround(bool on) { WriteInt(L"Surround", on ? 1 : 0); }

void SaveBandValue(int band, int32_t value) {
  wchar_t name[16];
  WriteInt(BandValueName(band, name), value);
}

}  // namespace SettingsStore
