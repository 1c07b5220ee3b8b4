// installer/InstallerMain.cpp
// The installer's entry point and its one application object.
#include "installer/InstallerApp.h"

static InstallerApp theApp;
FRAMEWORK_ENTRY_POINT()
