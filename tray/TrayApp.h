// tray/TrayApp.h
// The tray tool's application object: one instance per logon session, and
// the hidden host dialog run modally until it ends.
#pragma once
#include "framework/Application.h"

// The single-instance mutex; no namespace prefix, so one per logon session.
extern const wchar_t kTrayMutexName[];  // L"VocaroTray"

class TrayApp : public framework::Application {
 public:
  bool InitInstance() override;
};
