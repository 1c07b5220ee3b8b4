// installer/system/SystemLibrary.cpp
#include "installer/system/SystemLibrary.h"

#include <cwchar>

HMODULE LoadSystemLibrary(const wchar_t *dllName) {
  wchar_t path[MAX_PATH];
  UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length + 1 + wcslen(dllName) >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  wcsncpy(path + length + 1, dllName, MAX_PATH - length - 1);
  path[MAX_PATH - 1] = 0;
  return LoadLibraryW(path);
}
