// core/SettingsStore.cpp
#include "core/SettingsStore.h"
#include <climits>
#include <cstdio>
#include <cwctype>
#include "core/SettingsKey.h"

const wchar_t SettingsKeyPath[] = L"Software\\Vocaro";

namespace SettingsStore {

namespace {

// Digit zeros of the scripts whose decimal digits the C runtime's wide
// conversions take besides '0'-'9' (Arabic-Indic, Devanagari, ..., fullwidth).
const wchar_t kDigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66,
                               0x0AE6, 0x0B66, 0x0C66, 0x0CE6, 0x0D66, 0x0E50,
                               0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};

// The digit's value, or -1 when c is no decimal digit.
int DigitValue(wchar_t c) {
  for (wchar_t zero : kDigitZeros) {
    if (c >= zero && c <= zero + 9) return c - zero;
  }
  return -1;
}

}  // namespace

int32_t ParseNumber(const wchar_t *text) {
  if (!text) return 0;
  while (iswspace(*text)) ++text;
  bool negative = false;
  if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
  // The magnitude stops growing once it is past 32 bits: an out-of-range
  // number gives INT_MAX or INT_MIN, as _wtoi does.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (int digit; (digit = DigitValue(*text)) >= 0; ++text) {
    if (magnitude <= limit) magnitude = magnitude * 10 + digit;
  }
  if (negative) return magnitude >= limit ? INT_MIN : static_cast<int32_t>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int32_t>(magnitude);
}

const wchar_t *BandValueName(int band, wchar_t (&name)[16]) {
  swprintf(name, 16, L"Baud%d", band);
  return name;
}

// Each free operation opens the key for itself, once.
int32_t ReadInt(const wchar_t *name, int32_t defaultValue) {
  return SettingsKey(SettingsKey::kReading).ReadInt(name, defaultValue);
}

bool WriteInt(const wchar_t *name, int32_t value) {
  return SettingsKey(SettingsKey::kWriting).WriteInt(name, value);
}

bool LoadBoost() { return SettingsKey(SettingsKey::kReading).LoadBoost(); }

int32_t LoadSurround() { return SettingsKey(SettingsKey::kReading).LoadSurround(); }

int32_t LoadBandValue(int band) { return SettingsKey(SettingsKey::kReading).LoadBandValue(band); }

void SaveBoost(bool on) { SettingsKey(SettingsKey::kWriting).SaveBoost(on); }

void SaveSurround(bool on) { SettingsKey(SettingsKey::kWriting).SaveSurround(on); }

void SaveBandValue(int band, int32_t value) {
  SettingsKey(SettingsKey::kWriting).SaveBandValue(band, value);
}

}  // namespace SettingsStore
