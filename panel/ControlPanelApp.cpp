// panel/ControlPanelApp.cpp
#include "panel/ControlPanelApp.h"

#include "core/LabelTable.h"
#include "panel/ControlPanelDialog.h"
#include "skin/GdiplusApi.h"
#include "skin/SkinImageStore.h"

namespace {

// The name carries no namespace prefix: one control panel per logon session.
const wchar_t kInstanceMutexName[] = L"VocaroCPL";

// GDI+ start-up state: the token is 0 while GDI+ is not running.
ULONG_PTR gdiplusToken = 0;
Gdiplus::GdiplusStartupInput gdiplusInput;  // version 1, no debug callback, both not suppressed

}  // namespace

bool ControlPanelApp::InitInstance() {
  // The handle is never closed: the name stays taken until the process ends.
  HANDLE instanceMutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  if (instanceMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) return false;

  if (gdiplusToken == 0) Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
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
  if (gdiplusToken != 0) {
    Gdiplus::GdiplusShutdown(gdiplusToken);
    gdiplusToken = 0;
  }
  return Application::ExitInstance();
}
