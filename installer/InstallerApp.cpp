// installer/InstallerApp.cpp
#include "installer/InstallerApp.h"

#include "installer/InstallerDialog.h"

// The framework has registered the common control classes (the progress bar)
// before this runs. No message loop follows the dialog.
bool InstallerApp::InitInstance() {
  InstallerDialog dialog;
  SetMainWindow(&dialog);
  dialog.DoModal();
  SetMainWindow(nullptr);
  return false;
}
