/* standin/newdev/NewdevRestart.c
 * A stand-in for the system's newdev.dll whose driver update succeeds and
 * reports that Windows asks for a restart, which Wine's own never does. A
 * test puts it in the prefix's system folder and starts the installer with
 * WINEDLLOVERRIDES=newdev=n; nothing is installed by it. */
#include <windows.h>

__declspec(dllexport) BOOL WINAPI UpdateDriverForPlugAndPlayDevicesA(HWND parent, LPCSTR hardwareId,
                                                                     LPCSTR infPath, DWORD flags,
                                                                     PBOOL restartNeeded) {
  (void)parent;
  (void)hardwareId;
  (void)infPath;
  (void)flags;
  if (restartNeeded) *restartNeeded = TRUE;
  return TRUE;
}
