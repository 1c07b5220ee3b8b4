// tray/ControlPanelPath.h
// Where the tray finds the control panel: "VocaroCPL.exe" in its own folder.
#pragma once
#include <windows.h>

extern const wchar_t kControlPanelFile[];  // L"VocaroCPL.exe"

// The file `fileName` in the folder of `modulePath` (a full program path),
// into `path`, joined by core's JoinPath. False, with `path` empty, when the
// result would not fit in MAX_PATH characters or `modulePath` has no folder.
bool SiblingPath(const wchar_t *modulePath, const wchar_t *fileName, wchar_t (&path)[MAX_PATH]);
