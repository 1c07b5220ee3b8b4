// core/SettingsKey.h
// The per-user settings key opened once for a whole load, apply or push:
// every read and write goes through that one handle, in the caller's order,
// and the key is closed when the object goes. What each read or write gives
// is what the store's free operations give (core/SettingsStore.h); a key that
// does not open reads as the defaults and takes no writes.
#pragma once
#include <cstdint>
#include "core/RegistryKey.h"

class SettingsKey {
 public:
  enum Purpose {
    kReading,  // KEY_QUERY_VALUE; never creates the key
    kWriting,  // KEY_SET_VALUE; creates the key when it is missing
  };
  explicit SettingsKey(Purpose purpose);
  SettingsKey(const SettingsKey &) = delete;
  SettingsKey &operator=(const SettingsKey &) = delete;

  bool IsOpen() const { return open_; }

  // The stored number, or defaultValue. A key that another program deleted
  // while it was held is opened again once, if it is there again.
  int32_t ReadInt(const wchar_t *name, int32_t defaultValue) const;
  // Stores the number's decimal text; false when the key is not open or the
  // write fails. A key that another program deleted while it was held is
  // created again once, as a write that opened the key for itself would do.
  bool WriteInt(const wchar_t *name, int32_t value);

  bool LoadBoost() const;                // "Enable" is exactly 1
  int32_t LoadSurround() const;          // "Surround" as stored, default 0
  int32_t LoadBandValue(int band) const; // "Baud<band>", default 4
  void SaveBoost(bool on);
  void SaveSurround(bool on);
  void SaveBandValue(int band, int32_t value);

 private:
  // Holds the key again for the purpose; false when it does not open.
  bool Reopen() const;

  mutable RegistryKey key_;  // a read may open the key again
  Purpose purpose_;
  mutable bool open_;
};
