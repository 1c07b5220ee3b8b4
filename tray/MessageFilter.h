// tray/MessageFilter.h
// Letting one window message through the message filter of Vista and later.
// A program that runs elevated (the installer starts the tray so) gets no
// message from a program of lower integrity, the shell included, unless it
// lets that message through; Windows 2000 and XP have no such filter.
#pragma once
#include <windows.h>

// ChangeWindowMessageFilter of user32 (Vista and later).
using ChangeWindowMessageFilterFn = BOOL(WINAPI *)(UINT message, DWORD flag);
constexpr DWORD kMessageFilterAdd = 1;  // MSGFLT_ADD

// The function looked up at run time in user32; null where the system lacks it.
ChangeWindowMessageFilterFn LookUpChangeWindowMessageFilter();

// Lets `message` through with `change`; false when `change` is null (the
// step is skipped) or refuses.
bool AllowThroughMessageFilter(UINT message, ChangeWindowMessageFilterFn change);
