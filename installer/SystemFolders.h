// installer/SystemFolders.h
// The folders the installer works in: its own, the Windows folder and the
// system's INF store. Each buffer holds a path of up to MAX_PATH characters.
#pragma once
#include <windows.h>

// The folder of the running program, without a trailing backslash.
bool GetInstallerFolder(wchar_t (&folder)[MAX_PATH]);
// The Windows folder with a trailing backslash; false when it cannot be had.
bool GetWindowsFolder(wchar_t (&folder)[MAX_PATH]);
// <Windows folder>\Inf\<fileName>: where an INF of the system's store lives.
bool GetInfPath(const wchar_t *fileName, wchar_t (&path)[MAX_PATH]);
