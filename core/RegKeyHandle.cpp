// core/RegKeyHandle.cpp
#include "core/RegKeyHandle.h"

// Turns the registry's open and create calls into owners: an error code becomes an empty owner,
// success one that closes the key.
RegKeyHandle OpenRegKey(HKEY root, const wchar_t *subKey, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subKey, 0, access, &key) != ERROR_SUCCESS) return RegKeyHandle();
  return RegKeyHandle(key);
}

// A key that already exists is opened with its values untouched.
RegKeyHandle CreateRegKey(HKEY root, const wchar_t *subKey, REGSAM access) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return RegKeyHandle();
  return RegKeyHandle(key);
}
