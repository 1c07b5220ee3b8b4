// tray/ControlPanelPath.cpp
#include "tray/ControlPanelPath.h"
#include <shlwapi.h>

const wchar_t kControlPanelFile[] = L"VocaroCPL.exe";

bool SiblingPath(const wchar_t *modulePath, const wchar_t *fileName, wchar_t (&path)[MAX_PATH]) {
  path[0] = L'\0';
  if (modulePath == nullptr || lstrlenW(modulePath) >= MAX_PATH) return false;
  lstrcpynW(path, modulePath, MAX_PATH);
  PathRemoveFileSpecW(path);
  // PathAppendW fails when the result would not fit in MAX_PATH characters.
  if (!PathAppendW(path, fileName)) {
    path[0] = L'\0';
    return false;
  }
  return true;
}
