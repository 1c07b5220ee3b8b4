// tray/TrayApp.cpp
// The program VocaroTray: its application object and entry point.
#include "tray/TrayApp.h"
#include "tray/StartPlace.h"
#include "tray/TrayRun.h"

bool TrayApp::InitInstance() {
  RunTray(ReadStartPlace(), this);
  // No message loop of the framework's own: the process ends, with 0.
  return false;
}

static TrayApp theApp;
FRAMEWORK_ENTRY_POINT()
