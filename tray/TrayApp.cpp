// tray/TrayApp.cpp
// The program VocaroTray: its application object and entry point.
#include "tray/TrayApp.h"
#include <windows.h>
#include "core/KernelHandle.h"
#include "tray/TrayHostDialog.h"

const wchar_t kTrayMutexName[] = L"VocaroTray";

bool TrayApp::InitInstance() {
  // Held until the process ends; a second start in the session sees it.
  static KernelHandle instanceMutex;
  SetLastError(ERROR_SUCCESS);
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kTrayMutexName);
  const DWORD created = GetLastError();
  instanceMutex = KernelHandle(mutex);
  // A failure to make the mutex is no reason not to run.
  if (created == ERROR_ALREADY_EXISTS) return false;
  {
    TrayHostDialog dialog;
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
  }
  // No message loop of the framework's own: the process ends.
  return false;
}

static TrayApp theApp;
FRAMEWORK_ENTRY_POINT()
