// installer/PackageRemoval.h
// The first two uninstall steps: the headsets and package INFs leave the
// system, the programs are stopped and the package files deleted.
#pragma once
#include <windows.h>
#include "installer/PackageLayout.h"
#include "installer/SetupHost.h"

// "Del : <name> ...OK" or "Del : <name> ...Fail", without a line break.
bool FormatDelText(const wchar_t *fileName, bool ok, wchar_t *text, size_t capacity);

// Removes the INF of the system's store named fileName: through the system,
// else by deleting it and its PNF file. Appends its "Del" text (no scrolling).
void RemovePackageInf(SetupHost &host, const wchar_t *fileName);

// Uninstall step 1: every supported device (attached or not) and every package
// INF of the store. Always nonzero.
int RemoveDriver(SetupHost &host);

// Uninstall step 2: stops the control panel and the tray, deletes the package
// files 101 to 105 and the install folder when it is empty. Always nonzero.
int RemoveProgramFiles(InstallerLog &log, const PackageLayout &layout);
