// installer/InstallerApp.cpp
#include "installer/InstallerApp.h"

#include "installer/deployment/CommandLine.h"
#include "installer/deployment/Deployment.h"

// The framework has registered the common control classes (the progress bar)
// before this runs. No message loop follows the dialog.
bool InstallerApp::InitInstance() {
  exitCode_ = RunDeployment(ParseCommandLine(ProcessArguments()), CurrentRunContext());
  return false;
}
