// tray/TrayApp.h
// The tray tool's application object: the tray's run (tray/TrayRun.h) for
// the place it was started in, then the end of the process.
#pragma once
#include "framework/Application.h"

class TrayApp : public framework::Application {
 public:
  bool InitInstance() override;
};
