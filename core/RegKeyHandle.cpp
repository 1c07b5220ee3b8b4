// core/RegKeyHandle.cpp
#include "core/RegKeyHandle.h"

bool RegKeyHandle::Open(HKEY root, const wchar_t *subKey, REGSAM access) {
  Close();
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subKey, 0, access, &key) != ERROR_SUCCESS) return false;
  key_ = key;
  return true;
}

bool RegKeyHandle::Create(HKEY root, const wchar_t *subKey, REGSAM access) {
  Close();
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  key_ = key;
  return true;
}

void RegKeyHandle::Close() {
  if (key_) {
    RegCloseKey(key_);
    key_ = nullptr;
  }
}
