// tray/TrayMouseDispatch.h
// Which handler of a TrayIconManager a mouse message of the shell's callback calls.
#pragma once
#include <windows.h>

class TrayIconManager;

// Calls the handler named for `mouseMessage` (WM_MOUSEMOVE .. WM_MBUTTONDBLCLK)
// with the icon id and the cursor's screen position; any other message calls
// nothing and gives false.
bool DispatchTrayMouseMessage(TrayIconManager &manager, UINT mouseMessage, UINT iconId, int x,
                              int y);
