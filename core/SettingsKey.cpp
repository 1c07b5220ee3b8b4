// core/SettingsKey.cpp
#include "core/SettingsKey.h"
#include <cstdio>
#include "core/SettingsStore.h"

namespace {

// Only what each purpose needs: an access list that lets the user read the
// key but not write it still loads the stored values.
REGSAM AccessFor(SettingsKey::Purpose purpose) {
  return purpose == SettingsKey::kWriting ? KEY_SET_VALUE : KEY_QUERY_VALUE;
}

}  // namespace

SettingsKey::SettingsKey(Purpose purpose) : purpose_(purpose) {
  key_.SetRoot(HKEY_CURRENT_USER);
  open_ = Reopen();
}

bool SettingsKey::Reopen() const {
  return key_.Hold(SettingsKeyPath, purpose_ == kWriting, AccessFor(purpose_));
}

int32_t SettingsKey::ReadInt(const wchar_t *name, int32_t defaultValue) const {
  if (!open_) return defaultValue;
  wchar_t fallback[16];
  swprintf(fallback, 16, L"%d", static_cast<int>(defaultValue));
  std::wstring text = key_.ReadString(name, fallback);
  // A key that another program deleted and made again meanwhile (a .reg
  // import) is read where it is now, once; a read never creates it.
  if (key_.HeldKeyDeleted()) {
    open_ = Reopen();
    text = open_ ? key_.ReadString(name, fallback) : fallback;
  }
  return SettingsStore::ParseNumber(text.c_str());
}

bool SettingsKey::WriteInt(const wchar_t *name, int32_t value) {
  if (!open_) return false;
  wchar_t text[16];
  swprintf(text, 16, L"%d", static_cast<int>(value));
  if (key_.WriteString(name, text)) return true;
  if (!key_.HeldKeyDeleted()) return false;
  open_ = Reopen();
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
