// tray/ControlPanelPath.cpp
#include "tray/ControlPanelPath.h"
#include <shlwapi.h>
#include "core/Paths.h"

// Replaces the file name in a full program path with another.
const wchar_t kControlPanelFile[] = L"VocaroCPL.exe";

bool SiblingPath(const wchar_t *modulePath, const wchar_t *fileName, wchar_t (&path)[MAX_PATH]) {
  path[0] = L'\0';
  if (modulePath == nullptr || lstrlenW(modulePath) >= MAX_PATH) return false;
  wchar_t folder[MAX_PATH];
  // lstrcpynW would silently cut a longer path, so the length is checked first.
  lstrcpynW(folder, modulePath, MAX_PATH);
  PathRemoveFileSpecW(folder);
  return JoinPath(path, folder, fileName);
}
