// core/RegistryKey.h
// The class every registry access goes through: a root key and a remembered
// sub-key path. No handle is held between operations: each one opens the
// key, does one thing and closes it again, unless the key is held open
// (Hold) for a batch of value operations that a caller makes in one go.
#pragma once
#include <windows.h>
#include <string>
#include "core/RegKeyHandle.h"

// ReadString queries into this many wide characters.
constexpr DWORD kReadStringChars = 256;
// WriteString refuses texts longer than this many characters.
constexpr size_t kWriteStringMaxChars = 254;

// The text held in REG_SZ/REG_EXPAND_SZ data of byteCount bytes: characters up
// to the first NUL or the end of the data; a lone last byte is not part of it.
std::wstring TextFromRegistryData(const wchar_t *data, DWORD byteCount);

class RegistryKey {
 public:
  RegistryKey();
  ~RegistryKey();
  RegistryKey(const RegistryKey &) = delete;
  RegistryKey &operator=(const RegistryKey &) = delete;

  // Accepts only HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and
  // HKEY_USERS; any other handle gives false and keeps the old root.
  bool SetRoot(HKEY root);
  // True when subKey opens with KEY_ALL_ACCESS under root (or the given root).
  bool KeyExists(const wchar_t *subKey) const;
  bool KeyExists(const wchar_t *subKey, HKEY root) const;
  // Remembers subKey once it opens (or is created, with create set). An empty
  // path empties the remembered path and touches nothing. A held key is
  // released first.
  bool Open(const wchar_t *subKey, bool create);
  // Opens (with create: creates or opens) subKey with `access` and keeps that
  // handle until Release or Reset: every value operation in between goes
  // through it instead of opening the key for itself. An empty path holds
  // nothing and is Open's. False, holding nothing, when it fails.
  bool Hold(const wchar_t *subKey, bool create, REGSAM access = KEY_ALL_ACCESS);
  // Closes the held handle, if any; the path stays.
  void Release();
  bool Held() const { return held_.Valid(); }
  // True when the last value operation through the held key failed because
  // the key was deleted (by any program) since Hold: ERROR_KEY_DELETED.
  bool HeldKeyDeleted() const;
  // The value's type code, or 0 on any failure.
  DWORD GetValueType(const wchar_t *name) const;
  // The REG_SZ/REG_EXPAND_SZ text of the value (unexpanded), or defaultText.
  std::wstring ReadString(const wchar_t *name, const wchar_t *defaultText) const;
  // Stores text as REG_SZ in the existing key; false for texts over 254 characters.
  bool WriteString(const wchar_t *name, const wchar_t *text);
  bool DeleteValue(const wchar_t *name);
  // Empties the path and sets the root back to HKEY_CURRENT_USER.
  void Reset();

  HKEY root() const { return root_; }
  const std::wstring &path() const { return path_; }

 private:
  // The held handle, or the path opened afresh with `access` into `own`.
  HKEY KeyFor(REGSAM access, RegKeyHandle &own) const;

  // Notes the result of a value operation through the held key.
  LONG Note(LONG result) const;

  HKEY root_;
  std::wstring path_;
  RegKeyHandle held_;  // open only between Hold and Release
  mutable LONG heldResult_ = ERROR_SUCCESS;  // of the last value operation through held_
};
