// tests/support/RegistryValues.h
// Registry keys and values read and written directly, without the code under
// test: raw values of any type and byte count, whole keys read or removed.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// A value as the registry holds it.
struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
  // The bytes as wide text up to the first NUL or the end (a lone last byte
  // dropped), whatever the type.
  std::wstring Text() const;
};

bool RegistryKeyExists(HKEY root, const wchar_t *path);
// Creates the key (and the keys above it) when missing.
bool CreateRegistryKey(HKEY root, const wchar_t *path);
// Removes the key with everything below it; true when it is gone.
bool DeleteRegistryTree(HKEY root, const wchar_t *path);

// Stores exactly these bytes with this type, creating the key when missing.
bool WriteRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD type,
                        const void *data, DWORD bytes);
// The text with its terminator, as REG_SZ unless another type is given.
bool WriteRegistryText(HKEY root, const wchar_t *path, const wchar_t *name,
                       const std::wstring &text, DWORD type = REG_SZ);
bool WriteRegistryDword(HKEY root, const wchar_t *path, const wchar_t *name, DWORD value);
// True when the value is gone (also when it was never there); false when the
// key cannot be opened for writing.
bool DeleteRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name);

// The value's type and all its bytes; false when the key or the value is missing.
bool ReadRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD &type,
                       std::vector<BYTE> &bytes);
// Every value of the key by name, whatever its size; false when the key
// cannot be opened.
bool ReadRegistryValues(HKEY root, const wchar_t *path,
                        std::map<std::wstring, RegistryValue> &values);

// While it lives, the key's access list lets everyone read it (KEY_READ) and
// nothing more, as an administrator fixes a machine's settings; the list is
// opened up again (KEY_ALL_ACCESS) when it goes.
class ReadOnlyKey {
 public:
  ReadOnlyKey(HKEY root, const wchar_t *path);
  ~ReadOnlyKey();
  ReadOnlyKey(const ReadOnlyKey &) = delete;
  ReadOnlyKey &operator=(const ReadOnlyKey &) = delete;
  bool Applied() const { return applied_; }

 private:
  HKEY key_ = nullptr;  // opened with WRITE_DAC before the list changed
  bool applied_ = false;
};

}  // namespace testsupport
