// tests/support/UserStore.cpp
#include "tests/support/UserStore.h"

#include "tests/support/RegistryValues.h"

namespace testsupport {

// Fixes the general registry helpers to the programs' key under the current user. StoredTextOr
// rests on StoredText, so a value of another type gives the fallback just as a missing one does.
const wchar_t kUserStorePath[] = L"Software\\Vocaro";

bool DeleteStore() { return DeleteRegistryTree(HKEY_CURRENT_USER, kUserStorePath); }

bool StoreKeyExists() { return RegistryKeyExists(HKEY_CURRENT_USER, kUserStorePath); }

bool StoreText(const wchar_t *name, const std::wstring &text) {
  return WriteRegistryText(HKEY_CURRENT_USER, kUserStorePath, name, text);
}

bool StoredText(const wchar_t *name, std::wstring &text) {
  RegistryValue value;
  // Read into a local value so that `text` changes only on success.
  if (!ReadRegistryValue(HKEY_CURRENT_USER, kUserStorePath, name, value.type, value.bytes) ||
      value.type != REG_SZ)
    return false;
  text = value.Text();
  return true;
}

std::wstring StoredTextOr(const wchar_t *name, const wchar_t *missing) {
  std::wstring text;
  return StoredText(name, text) ? text : std::wstring(missing);
}

}  // namespace testsupport
