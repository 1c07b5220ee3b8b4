// installer/system/SystemLibrary.h
// Loading a DLL of the system folder by name, for functions looked up at run
// time; never from the installer's own folder.
#pragma once
#include <windows.h>

// The module, or nullptr when the system folder or the DLL cannot be had.
HMODULE LoadSystemLibrary(const wchar_t *dllName);
