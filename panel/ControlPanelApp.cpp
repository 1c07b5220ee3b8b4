// panel/ControlPanelApp.cpp
#include "panel/ControlPanelApp.h"

#include "panel/ControlPanelDialog.h"
#include "panel/GdiplusStartupState.h"
#include "skin/SkinImageStore.h"

namespace {

// The name carries no namespace prefix: one control panel per logon session.
const wchar_t kInstanceMutexName[] = L"VocaroCPL";

}  // namespace

bool ControlPanelApp::InitInstance() {
  // The handle is never closed: the name stays taken until the process ends.
  HANDLE instanceMutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  if (instanceMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) return false;

  if (GdiplusToken == 0) Gdiplus::GdiplusStartup(&GdiplusToken, &GdiplusInput, nullptr);
  CreateSkinImages();

  {
    ControlPanelDialog dialog;
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
  }
  return false;
}

int ControlPanelApp::ExitInstance() {
  // No bitmap may outlive GDI+. A second instance never started it.
  DestroySkinImages();
  if (GdiplusToken != 0) {
    Gdiplus::GdiplusShutdown(GdiplusToken);
    GdiplusToken = 0;
  }
  return Application::ExitInstance();
}
