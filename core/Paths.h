// core/Paths.h
// Paths of up to MAX_PATH characters, terminator included: a folder joined
// with a name, and the running program's own path. A path that does not fit
// is no path: each gives false and leaves the buffer empty, never cut.
#pragma once
#include <windows.h>

// dest = folder, a backslash where needed, then name (PathAppendW). False,
// with dest empty, when folder is missing or empty, name is missing, or the
// result would not fit.
bool JoinPath(wchar_t (&dest)[MAX_PATH], const wchar_t *folder, const wchar_t *name);

// The full path of the running program (GetModuleFileNameW). False, with path
// empty, when it cannot be had or was cut to fit the buffer.
bool GetProgramPath(wchar_t (&path)[MAX_PATH]);
