// panel/GdiplusLibrary.h
// gdiplus.dll for the control panel, which delay-loads it (Windows 2000 has
// no GDI+ of its own): loaded before the first GDI+ call, and where it cannot
// be, a message that says what to install instead of the loader's failure.
#pragma once
#include <windows.h>
#include <string>

// The control panel's exit code when GDI+ cannot be loaded: the system's
// "module not found".
constexpr int kExitNoGdiplus = ERROR_MOD_NOT_FOUND;

// The message's text, naming `systemFolder` (GetSystemDirectoryW's) as where
// gdiplus.dll goes. Its caption is ApplyFailureCaption, "VocaroCPL".
std::wstring GdiplusMissingText(const std::wstring &systemFolder);
constexpr UINT GdiplusMissingStyle = MB_OK | MB_ICONERROR;

// Loads gdiplus.dll for the rest of the process. True when it is loaded;
// false after the message, shown with no owner window.
bool LoadGdiplusLibrary();
