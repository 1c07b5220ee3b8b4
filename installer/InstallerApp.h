// installer/InstallerApp.h
// The installer's application object: runs the installer's dialog modally,
// then the program ends.
#pragma once
#include "framework/Application.h"

class InstallerApp : public framework::Application {
 public:
  bool InitInstance() override;
};
