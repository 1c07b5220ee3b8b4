// panel/ControlPanelApp.h
// The control panel's application object: one instance per logon session,
// GDI+ and the skin images around one run of the main dialog.
#pragma once
#include "framework/Application.h"
#include "skin/GdiplusSession.h"

// The control panel's GDI+ for the process, not started until InitInstance.
// Defined after the application object (VocaroCPL.cpp), so that its start-up
// record is filled in after that object is built.
extern GdiplusSession ControlPanelGdiplus;

class ControlPanelApp : public framework::Application {
 public:
  ControlPanelApp() = default;

  // Ends a second instance at once; otherwise loads gdiplus.dll, starts GDI+,
  // loads the skin images and runs the main dialog. False: no message loop
  // follows; true only without gdiplus.dll, for the quit message that carries
  // the exit code kExitNoGdiplus.
  bool InitInstance() override;
  // Frees the skin images, then shuts GDI+ down.
  int ExitInstance() override;
};
