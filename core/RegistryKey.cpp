// core/RegistryKey.cpp
#include "core/RegistryKey.h"
#include <cwchar>
#include "core/RegKeyHandle.h"

// Reads and writes registry values through a remembered root and sub-key path instead of an open
// handle. SetRoot comes before Open, which tests the path under the current root and then stores
// it; the value methods reopen that path for each operation, so a key removed after Open shows up
// as a failure of the later call. Strings read back are bounded by their byte count: 7 bytes give
// at most 3 characters.
std::wstring TextFromRegistryData(const wchar_t *data, DWORD byteCount) {
  // Registry strings need not end in a NUL; a lone last byte is dropped.
  size_t chars = byteCount / sizeof(wchar_t);
  size_t length = 0;
  while (length < chars && data[length] != L'\0') ++length;
  return std::wstring(data, length);
}

RegistryKey::RegistryKey() : root_(HKEY_CURRENT_USER) {}

RegistryKey::~RegistryKey() { Reset(); }

bool RegistryKey::SetRoot(HKEY root) {
  if (root != HKEY_CLASSES_ROOT && root != HKEY_CURRENT_USER && root != HKEY_LOCAL_MACHINE &&
      root != HKEY_USERS)
    return false;
  // The remembered path stays, so later calls look for it under the new root.
  root_ = root;
  return true;
}

bool RegistryKey::KeyExists(const wchar_t *subKey) const { return KeyExists(subKey, root_); }

bool RegistryKey::KeyExists(const wchar_t *subKey, HKEY root) const {
  // A key that exists but denies full access counts as absent here.
  return OpenRegKey(root, subKey ? subKey : L"", KEY_ALL_ACCESS).Valid();
}

bool RegistryKey::Open(const wchar_t *subKey, bool create) {
  if (!subKey || subKey[0] == L'\0') {
    // With an empty path the value methods work on the root key itself.
    path_.clear();
    return true;
  }
  RegKeyHandle key = create ? CreateRegKey(root_, subKey, KEY_ALL_ACCESS)
                             : OpenRegKey(root_, subKey, KEY_ALL_ACCESS);
  // A failed open leaves the earlier path in place.
  if (!key) return false;
  path_ = subKey;
  return true;
}

// 0 is also REG_NONE, so a value of that type looks the same as a missing one.
DWORD RegistryKey::GetValueType(const wchar_t *name) const {
  RegKeyHandle key = OpenRegKey(root_, path_.c_str(), KEY_QUERY_VALUE);
  if (!key) return 0;
  DWORD type = 0;
  if (RegQueryValueExW(key.Get(), name, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return 0;
  return type;
}

std::wstring RegistryKey::ReadString(const wchar_t *name, const wchar_t *defaultText) const {
  std::wstring fallback = defaultText ? defaultText : L"";
  DWORD type = GetValueType(name);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return fallback;

  RegKeyHandle key = OpenRegKey(root_, path_.c_str(), KEY_READ);
  if (!key) return fallback;
  wchar_t buffer[kReadStringChars] = {};
  // The whole buffer less one character, so every text WriteString accepts
  // (254 characters and its terminator) fits; longer data fails with ERROR_MORE_DATA.
  DWORD bytes = (kReadStringChars - 1) * sizeof(wchar_t);
  LONG result = RegQueryValueExW(key.Get(), name, nullptr, nullptr,
                                 reinterpret_cast<BYTE *>(buffer), &bytes);
  key.Reset();
  if (result != ERROR_SUCCESS) return fallback;
  // REG_EXPAND_SZ text comes back as stored, unexpanded.
  return TextFromRegistryData(buffer, bytes);
}

bool RegistryKey::WriteString(const wchar_t *name, const wchar_t *text) {
  if (!text) return false;
  // The count stops at 255, enough to know a text is too long without scanning the rest.
  size_t length = wcsnlen(text, kWriteStringMaxChars + 1);
  if (length > kWriteStringMaxChars) return false;
  RegKeyHandle key = OpenRegKey(root_, path_.c_str(), KEY_WRITE);
  if (!key) return false;
  // The stored size includes the terminator: a one-character text takes 4 bytes.
  DWORD bytes = static_cast<DWORD>((length + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                        bytes) == ERROR_SUCCESS;
}

bool RegistryKey::DeleteValue(const wchar_t *name) {
  RegKeyHandle key = OpenRegKey(root_, path_.c_str(), KEY_SET_VALUE);
  if (!key) return false;
  return RegDeleteValueW(key.Get(), name) == ERROR_SUCCESS;
}

void RegistryKey::Reset() {
  path_.clear();
  root_ = HKEY_CURRENT_USER;
}
