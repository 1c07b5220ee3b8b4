// core/RegistryKey.cpp
#include "core/RegistryKey.h"
#include <cwchar>
#include <utility>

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
  Release();
  if (!subKey || subKey[0] == L'\0') {
    path_.clear();
    return true;
  }
  RegKeyHandle key = create ? CreateRegKey(root_, subKey, KEY_ALL_ACCESS)
                             : OpenRegKey(root_, subKey, KEY_ALL_ACCESS);
  if (!key) return false;
  path_ = subKey;
  return true;
}

bool RegistryKey::Hold(const wchar_t *subKey, bool create, REGSAM access) {
  Release();
  if (!subKey || subKey[0] == L'\0') return Open(subKey, create);
  RegKeyHandle key = create ? CreateRegKey(root_, subKey, access) : OpenRegKey(root_, subKey, access);
  if (!key) return false;
  path_ = subKey;
  held_ = std::move(key);
  return true;
}

void RegistryKey::Release() {
  held_.Reset();
  heldResult_ = ERROR_SUCCESS;
}

// Every operation on a deleted key's handle fails with ERROR_KEY_DELETED,
// once the handle's access allows the operation at all; a handle held for
// writing only cannot ask the key itself.
bool RegistryKey::HeldKeyDeleted() const { return held_ && heldResult_ == ERROR_KEY_DELETED; }

LONG RegistryKey::Note(LONG result) const {
  if (held_) heldResult_ = result;
  return result;
}

HKEY RegistryKey::KeyFor(REGSAM access, RegKeyHandle &own) const {
  if (held_) return held_.Get();
  own = OpenRegKey(root_, path_.c_str(), access);
  return own.Get();
}

DWORD RegistryKey::GetValueType(const wchar_t *name) const {
  RegKeyHandle own;
  HKEY key = KeyFor(KEY_QUERY_VALUE, own);
  if (!key) return 0;
  DWORD type = 0;
  if (Note(RegQueryValueExW(key, name, nullptr, &type, nullptr, nullptr)) != ERROR_SUCCESS)
    return 0;
  return type;
}

std::wstring RegistryKey::ReadString(const wchar_t *name, const wchar_t *defaultText) const {
  std::wstring fallback = defaultText ? defaultText : L"";
  DWORD type = GetValueType(name);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return fallback;

  RegKeyHandle own;
  HKEY key = KeyFor(KEY_QUERY_VALUE, own);
  if (!key) return fallback;
  wchar_t buffer[kReadStringChars] = {};
  // The whole buffer less one character, so every text WriteString accepts
  // (254 characters and its terminator) fits; longer data fails with ERROR_MORE_DATA.
  DWORD bytes = (kReadStringChars - 1) * sizeof(wchar_t);
  LONG result = Note(RegQueryValueExW(key, name, nullptr, nullptr,
                                      reinterpret_cast<BYTE *>(buffer), &bytes));
  own.Reset();
  if (result != ERROR_SUCCESS) return fallback;
  // REG_EXPAND_SZ text comes back as stored, unexpanded.
  return TextFromRegistryData(buffer, bytes);
}

bool RegistryKey::WriteString(const wchar_t *name, const wchar_t *text) {
  if (!text) return false;
  size_t length = wcsnlen(text, kWriteStringMaxChars + 1);
  if (length > kWriteStringMaxChars) return false;
  RegKeyHandle own;
  HKEY key = KeyFor(KEY_SET_VALUE, own);
  if (!key) return false;
  DWORD bytes = static_cast<DWORD>((length + 1) * sizeof(wchar_t));
  return Note(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                             bytes)) == ERROR_SUCCESS;
}

bool RegistryKey::DeleteValue(const wchar_t *name) {
  RegKeyHandle own;
  HKEY key = KeyFor(KEY_SET_VALUE, own);
  if (!key) return false;
  return Note(RegDeleteValueW(key, name)) == ERROR_SUCCESS;
}

void RegistryKey::Reset() {
  Release();
  path_.clear();
  root_ = HKEY_CURRENT_USER;
}
