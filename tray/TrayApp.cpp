// tray/TrayApp.cpp
// The program VocaroTray: its application object and entry point.
#include "tray/TrayApp.h"
#include <windows.h>
#include "core/LoadedModule.h"
#include "core/SingleInstance.h"
#include "tray/TrayHostDialog.h"

const wchar_t kTrayMutexName[] = L"VocaroTray";

bool TrayApp::InitInstance() {
  // Held until the process ends; a second start in the session sees it.
  static KernelHandle instanceMutex;
  if (!ClaimSingleInstance(kTrayMutexName, instanceMutex)) return false;
  // Loaded for as long as the dialog is registered for session changes;
  // Windows 2000 has no wtsapi32.
  LoadedModule wtsapi32(LoadLibraryW(L"wtsapi32.dll"));
  {
    TrayHostDialog dialog(LookUpSessionFunctions(wtsapi32.Get()));
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
  }
  // No message loop of the framework's own: the process ends.
  return false;
}

static TrayApp theApp;
FRAMEWORK_ENTRY_POINT()
