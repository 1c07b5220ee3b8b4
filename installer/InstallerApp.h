// installer/InstallerApp.h
// The installer's application object: runs the installer's dialog modally
// (as its command line asks), then the program ends with the run's exit code.
#pragma once
#include "framework/Application.h"

class InstallerApp : public framework::Application {
 public:
  bool InitInstance() override;
  int ExitInstance() override { return exitCode_; }

 private:
  int exitCode_ = 0;
};
