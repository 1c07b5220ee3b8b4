// panel/ControlPanelApp.cpp
#include "panel/ControlPanelApp.h"

#include "core/SingleInstance.h"
#include "panel/ControlPanelDialog.h"
#include "panel/GdiplusLibrary.h"
#include "skin/SkinImageStore.h"

namespace {

// The name carries no namespace prefix: one control panel per logon session.
const wchar_t kInstanceMutexName[] = L"VocaroCPL";

}  // namespace

bool ControlPanelApp::InitInstance() {
  // Held until the process ends: the name stays taken as long as it runs.
  static KernelHandle instanceMutex;
  if (!ClaimSingleInstance(kInstanceMutexName, instanceMutex)) return false;
  // GDI+ is loaded at run time. Without it the user has been told what to
  // install; the message loop that follows ends at once with this exit code.
  if (!LoadGdiplusLibrary()) {
    PostQuitMessage(kExitNoGdiplus);
    return true;
  }

  // The result is not looked at: without GDI+ the skin stays undrawn.
  ControlPanelGdiplus.Start();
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
  ControlPanelGdiplus.Shutdown();
  return Application::ExitInstance();
}
