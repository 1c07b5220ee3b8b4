// installer/SystemFolders.cpp
#include "installer/SystemFolders.h"

#include <shlwapi.h>

bool GetInstallerFolder(wchar_t (&folder)[MAX_PATH]) {
  DWORD length = GetModuleFileNameW(nullptr, folder, MAX_PATH);
  // A full buffer means the name was cut (Windows 2000/XP do not terminate it).
  if (length == 0 || length >= MAX_PATH) {
    folder[0] = 0;
    return false;
  }
  PathRemoveFileSpecW(folder);
  return true;
}

bool GetWindowsFolder(wchar_t (&folder)[MAX_PATH]) {
  UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  // Room is kept for the backslash: 258 characters plus backslash and terminator fill 260 exactly,
  // while 259 would overflow.
  if (length == 0 || length >= MAX_PATH - 1) {
    folder[0] = 0;
    return false;
  }
  PathAddBackslashW(folder);
  return true;
}

bool GetInfPath(const wchar_t *fileName, wchar_t (&path)[MAX_PATH]) {
  if (!GetWindowsFolder(path)) return false;
  if (!PathAppendW(path, L"Inf") || !PathAppendW(path, fileName)) {
    path[0] = 0;
    return false;
  }
  return true;
}
