// tests/support/RunKey.cpp
#include "tests/support/RunKey.h"

namespace testsupport {

// Applies the general registry helpers to the machine's Run key. ReadRunText builds on
// ReadRunValue and adds the type check; both set their outputs only on success.
const wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

bool ReadRunValue(const wchar_t *name, DWORD &type, std::wstring &text) {
  RegistryValue value;
  if (!ReadRegistryValue(HKEY_LOCAL_MACHINE, kRunKeyPath, name, value.type, value.bytes))
    return false;
  type = value.type;
  text = value.Text();
  return true;
}

bool ReadRunText(const wchar_t *name, std::wstring &text) {
  DWORD type = REG_NONE;
  // A separate string keeps `text` unchanged when the type is wrong.
  std::wstring read;
  if (!ReadRunValue(name, type, read) || type != REG_SZ) return false;
  text = read;
  return true;
}

bool ReadRunValues(std::map<std::wstring, RegistryValue> &values) {
  return ReadRegistryValues(HKEY_LOCAL_MACHINE, kRunKeyPath, values);
}

bool SetRunValue(const wchar_t *name, const wchar_t *data) {
  // WriteRegistryText creates a missing key, so without this test a write could create the Run
  // key.
  if (!RegistryKeyExists(HKEY_LOCAL_MACHINE, kRunKeyPath)) return false;
  return data != nullptr ? WriteRegistryText(HKEY_LOCAL_MACHINE, kRunKeyPath, name, data)
                         : DeleteRegistryValue(HKEY_LOCAL_MACHINE, kRunKeyPath, name);
}

}  // namespace testsupport
