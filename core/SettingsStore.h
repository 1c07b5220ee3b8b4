// core/SettingsStore.h
// The per-user store of the effect settings: decimal texts in REG_SZ values
// under HKEY_CURRENT_USER\Software\Vocaro. Every operation opens the key
// for the one call (a SettingsKey of its own, core/SettingsKey.h, which a
// whole load or apply uses for all its values); nothing is locked, the last
// write wins.
#pragma once
#include <cstdint>

extern const wchar_t SettingsKeyPath[];  // L"Software\\Vocaro"

namespace SettingsStore {

// Parses text the way _wtoi does: leading white space, an optional sign, then
// decimal digits up to the first other character (the digits of the other
// scripts that the C runtime takes count too); no digits gives 0; a number
// outside 32 bits gives INT_MAX or INT_MIN.
int32_t ParseNumber(const wchar_t *text);

// "Baud<band>" into name; returns name.
const wchar_t *BandValueName(int band, wchar_t (&name)[16]);

// The stored number, or defaultValue; never creates the key.
int32_t ReadInt(const wchar_t *name, int32_t defaultValue);
// Creates the key when missing and stores the number's decimal text.
bool WriteInt(const wchar_t *name, int32_t value);

bool LoadBoost();                  // "Enable" is exactly 1
int32_t LoadSurround();            // "Surround" as stored, default 0
int32_t LoadBandValue(int band);   // "Baud<band>", default 4
void SaveBoost(bool on);
void SaveSurround(bool on);
void SaveBandValue(int band, int32_t value);

}  // namespace SettingsStore
