// tests/support/RegistryValues.cpp
#include "tests/support/RegistryValues.h"

#include <sddl.h>
#include <shlwapi.h>
#include "core/RegKeyHandle.h"

namespace testsupport {

// Reads and writes registry data through a key handle opened anew in each call, so nothing is kept
// between calls. The text and DWORD writers go through WriteRegistryValue, which creates the key
// when needed. The readers size their buffers from what the registry reports and try again when a
// value has grown meanwhile.
std::wstring RegistryValue::Text() const {
  std::wstring text;
  // Adding on the left avoids the wrap of size() - 1 for an empty value. Five bytes give two
  // characters.
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    // Low byte first: 0x41, 0x00 gives 'A'.
    const wchar_t c = static_cast<wchar_t>(bytes[at] | (bytes[at + 1] << 8));
    if (c == 0) break;
    text += c;
  }
  return text;
}

bool RegistryKeyExists(HKEY root, const wchar_t *path) {
  return OpenRegKey(root, path, KEY_READ).Valid();
}

bool CreateRegistryKey(HKEY root, const wchar_t *path) {
  return CreateRegKey(root, path, KEY_ALL_ACCESS).Valid();
}

bool DeleteRegistryTree(HKEY root, const wchar_t *path) {
  // The result is ignored because the check below decides, so a key that was never there counts as
  // removed.
  SHDeleteKeyW(root, path);
  return !RegistryKeyExists(root, path);
}

bool WriteRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD type,
                        const void *data, DWORD bytes) {
  RegKeyHandle key = CreateRegKey(root, path, KEY_ALL_ACCESS);
  return key &&
         RegSetValueExW(key.Get(), name, 0, type, static_cast<const BYTE *>(data), bytes) ==
             ERROR_SUCCESS;
}

bool WriteRegistryText(HKEY root, const wchar_t *path, const wchar_t *name,
                       const std::wstring &text, DWORD type) {
  // The size is in bytes and includes the terminator: "ab" is stored as 6 bytes.
  return WriteRegistryValue(root, path, name, type, text.c_str(),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool WriteRegistryDword(HKEY root, const wchar_t *path, const wchar_t *name, DWORD value) {
  return WriteRegistryValue(root, path, name, REG_DWORD, &value, sizeof value);
}

bool DeleteRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name) {
  RegKeyHandle key = OpenRegKey(root, path, KEY_SET_VALUE);
  if (!key) return false;
  const LONG result = RegDeleteValueW(key.Get(), name);
  // A value that was missing already is the state asked for.
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool ReadRegistryValue(HKEY root, const wchar_t *path, const wchar_t *name, DWORD &type,
                       std::vector<BYTE> &bytes) {
  RegKeyHandle key = OpenRegKey(root, path, KEY_READ);
  if (!key) return false;
  // The value may grow between the size query and the read: ask again then.
  for (int attempt = 0; attempt < 8; ++attempt) {
    DWORD size = 0;
    if (RegQueryValueExW(key.Get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return false;
    bytes.assign(size, 0);
    const LONG result =
        RegQueryValueExW(key.Get(), name, nullptr, &type, bytes.empty() ? nullptr : bytes.data(),
                         &size);
    if (result == ERROR_SUCCESS) {
      // The value may also have shrunk since the size query, so the count from the read itself is
      // kept.
      bytes.resize(size);
      return true;
    }
    // Only a value that outgrew its buffer is worth another try.
    if (result != ERROR_MORE_DATA) return false;
  }
  return false;
}

bool ReadRegistryValues(HKEY root, const wchar_t *path,
                        std::map<std::wstring, RegistryValue> &values) {
  // Cleared before anything can fail, so a failed call leaves no values of an earlier one.
  values.clear();
  RegKeyHandle key = OpenRegKey(root, path, KEY_READ);
  if (!key) return false;
  DWORD longestName = 0, largestData = 0;
  if (RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  // The reported longest name leaves out the terminator, for which RegEnumValueW needs room. The
  // extra data byte keeps that buffer from being empty.
  std::vector<wchar_t> name(longestName + 1);
  std::vector<BYTE> data(largestData + 1);
  for (DWORD index = 0;;) {
    // Both sizes go in as capacity and come back as length, so they are set again before each
    // call.
    DWORD nameLength = static_cast<DWORD>(name.size());
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = REG_NONE;
    const LONG result = RegEnumValueW(key.Get(), index, name.data(), &nameLength, nullptr, &type,
                                      data.data(), &size);
    if (result == ERROR_NO_MORE_ITEMS) return true;
    if (result == ERROR_MORE_DATA) {
      // Written to meanwhile: make more room and read it again.
      if (data.size() > (64u << 20)) return false;
      // The error does not tell which buffer was too small, so both double. The index stays, and
      // the same value is read again.
      name.resize(name.size() * 2);
      data.resize(data.size() * 2);
      continue;
    }
    if (result != ERROR_SUCCESS) return false;
    RegistryValue &value = values[std::wstring(name.data(), nameLength)];
    value.type = type;
    // The buffer is usually larger than the value and may hold bytes of an earlier one beyond this
    // size.
    value.bytes.assign(data.begin(), data.begin() + size);
    ++index;
  }
}

namespace {

bool SetKeyAccess(HKEY key, const wchar_t *sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                            nullptr))
    return false;
  const bool set = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
  LocalFree(descriptor);
  return set;
}

}  // namespace

ReadOnlyKey::ReadOnlyKey(HKEY root, const wchar_t *path) {
  if (RegOpenKeyExW(root, path, 0, WRITE_DAC, &key_) != ERROR_SUCCESS) {
    key_ = nullptr;
    return;
  }
  applied_ = SetKeyAccess(key_, L"D:P(A;;KR;;;WD)");
}

ReadOnlyKey::~ReadOnlyKey() {
  if (key_ == nullptr) return;
  SetKeyAccess(key_, L"D:(A;;KA;;;WD)");
  RegCloseKey(key_);
}

}  // namespace testsupport
