// installer/system/SystemFolders.h
// The folders the installer works in: its own, the Windows folder and the
// system's INF store. Each buffer holds a path of up to MAX_PATH characters.
#pragma once
#include <windows.h>

// The folder of the running program, without a trailing backslash. False,
// with folder empty, when the program's path cannot be had or does not fit.
bool GetInstallerFolder(wchar_t (&folder)[MAX_PATH]);
// The Windows folder with a trailing backslash; false when it cannot be had.
bool GetWindowsFolder(wchar_t (&folder)[MAX_PATH]);
// <Windows folder>\Inf\<fileName>: where an INF of the system's store lives
// (fileName may be a search pattern). False, with path empty, when it does
// not fit. The one place the store's folder is built.
bool GetInfPath(const wchar_t *fileName, wchar_t (&path)[MAX_PATH]);
