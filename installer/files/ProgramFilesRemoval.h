// installer/files/ProgramFilesRemoval.h
// The second uninstall step: the programs are stopped and the package files
// deleted.
#pragma once
#include <windows.h>
#include "installer/files/PackageLayout.h"
#include "installer/system/StatusLog.h"

// The wait after stopping each program, before its files are deleted.
constexpr DWORD kProgramStopWaitMs = 1000;

// Uninstall step 2: stops the control panel and the tray, deletes the package
// files 101 to 105 and the install folder when it is empty. Always nonzero.
int RemoveProgramFiles(InstallerLog &log, const PackageLayout &layout);
