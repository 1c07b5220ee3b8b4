// tray/TrayRun.cpp
#include "tray/TrayRun.h"
#include <windows.h>
#include "core/LoadedModule.h"
#include "core/SingleInstance.h"
#include "framework/Application.h"
#include "tray/TrayHostDialog.h"

const wchar_t kTrayMutexName[] = L"VocaroTray";

void RunTray(const StartPlace &place, framework::Application *app) {
  // Before the mutex: a tray that cannot reach a user must not keep the
  // user's own tray from starting either.
  if (!ReachesUser(place)) return;
  // Held until the process ends; a second start in the session sees it.
  static KernelHandle instanceMutex;
  if (!ClaimSingleInstance(kTrayMutexName, instanceMutex)) return;
  // Loaded for as long as the dialog is registered for session changes;
  // Windows 2000 has no wtsapi32.
  LoadedModule wtsapi32(LoadLibraryW(L"wtsapi32.dll"));
  TrayHostDialog dialog(LookUpSessionFunctions(wtsapi32.Get()));
  if (app != nullptr) app->SetMainWindow(&dialog);
  dialog.DoModal();
  if (app != nullptr) app->SetMainWindow(nullptr);
}
