// core/RegKeyHandle.h
// Owner of one open registry key handle for the length of one operation.
#pragma once
#include <windows.h>
#include "core/ScopedHandle.h"

struct RegKeyTraits : NullMeansNone<HKEY> {
  static bool Close(Type key) { return RegCloseKey(key) == ERROR_SUCCESS; }
};
using RegKeyHandle = ScopedHandle<RegKeyTraits>;

// RegOpenKeyExW; an empty owner when the key cannot be opened.
RegKeyHandle OpenRegKey(HKEY root, const wchar_t *subKey, REGSAM access);
// RegCreateKeyExW: non-volatile, no class, default security; empty on failure.
RegKeyHandle CreateRegKey(HKEY root, const wchar_t *subKey, REGSAM access);
