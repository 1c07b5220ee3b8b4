// core/Paths.cpp
#include "core/Paths.h"
#include <shlwapi.h>

bool JoinPath(wchar_t (&dest)[MAX_PATH], const wchar_t *folder, const wchar_t *name) {
  dest[0] = L'\0';
  if (folder == nullptr || folder[0] == L'\0' || name == nullptr) return false;
  if (lstrlenW(folder) >= MAX_PATH) return false;
  lstrcpynW(dest, folder, MAX_PATH);
  // What PathAppendW leaves behind when the result does not fit differs
  // between Windows versions, so a failed join is never used as a path.
  if (!PathAppendW(dest, name)) {
    dest[0] = L'\0';
    return false;
  }
  return true;
}

bool GetProgramPath(wchar_t (&path)[MAX_PATH]) {
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A full buffer means the path was cut; Windows 2000/XP then leave it
  // without a terminator.
  if (length == 0 || length >= MAX_PATH) {
    path[0] = L'\0';
    return false;
  }
  return true;
}
