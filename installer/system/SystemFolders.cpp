// installer/system/SystemFolders.cpp
#include "installer/system/SystemFolders.h"

#include <shlwapi.h>

#include "core/Paths.h"

bool GetInstallerFolder(wchar_t (&folder)[MAX_PATH]) {
  if (!GetProgramPath(folder)) return false;
  PathRemoveFileSpecW(folder);
  return true;
}

bool GetWindowsFolder(wchar_t (&folder)[MAX_PATH]) {
  UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH - 1) {
    folder[0] = 0;
    return false;
  }
  PathAddBackslashW(folder);
  return true;
}

bool GetInfPath(const wchar_t *fileName, wchar_t (&path)[MAX_PATH]) {
  path[0] = 0;
  wchar_t windows[MAX_PATH];
  wchar_t store[MAX_PATH];
  return GetWindowsFolder(windows) && JoinPath(store, windows, L"Inf") &&
         JoinPath(path, store, fileName);
}
