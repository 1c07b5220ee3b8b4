// tests/core/RegistryTestSupport.cpp
#include "RegistryTestSupport.h"
#include <shlwapi.h>

namespace coretest {

const wchar_t kScratchPath[] = L"Software\\VocaroCoreTest";

namespace {

// Closes the handle on every way out of a function, early returns included. The handle stays null
// until an open succeeds, and null is not closed.
struct Key {
  HKEY handle = nullptr;
  ~Key() {
    if (handle) RegCloseKey(handle);
  }
};

}  // namespace

// Removes subkeys as well. The result is dropped, so deleting a key that does not exist is no
// error for the caller.
void DeleteUserKey(const wchar_t *path) { SHDeleteKeyW(HKEY_CURRENT_USER, path); }

bool UserKeyExists(const wchar_t *path) {
  Key key;
  return RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key.handle) == ERROR_SUCCESS;
}

// Gives true for a key that already exists too, since RegCreateKeyExW then just opens it.
bool CreateUserKey(const wchar_t *path) {
  Key key;
  return RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                         &key.handle, nullptr) == ERROR_SUCCESS;
}

// Creates the key when it is missing and stores the bytes without matching them to the type, so a
// text may lack its terminator or have an odd size.
bool WriteRaw(const wchar_t *path, const wchar_t *name, DWORD type, const void *data,
              DWORD bytes) {
  Key key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key.handle, nullptr) != ERROR_SUCCESS)
    return false;
  return RegSetValueExW(key.handle, name, 0, type, static_cast<const BYTE *>(data), bytes) ==
         ERROR_SUCCESS;
}

bool WriteText(const wchar_t *path, const wchar_t *name, const std::wstring &text, DWORD type) {
  // Counts the terminator in: "abc" is stored as 4 * 2 = 8 bytes.
  return WriteRaw(path, name, type, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool WriteDword(const wchar_t *path, const wchar_t *name, DWORD value) {
  return WriteRaw(path, name, REG_DWORD, &value, sizeof value);
}

bool ReadRaw(const wchar_t *path, const wchar_t *name, DWORD &type, std::vector<BYTE> &data) {
  Key key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key.handle) != ERROR_SUCCESS)
    return false;
  DWORD bytes = 0;
  // The first query gets the type and the size, the second fills a buffer of that size.
  if (RegQueryValueExW(key.handle, name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS)
    return false;
  data.assign(bytes, 0);
  return RegQueryValueExW(key.handle, name, nullptr, &type, data.data(), &bytes) ==
         ERROR_SUCCESS;
}

}  // namespace coretest
