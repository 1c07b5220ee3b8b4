// installer/setup/DriverRemoval.h
// The first uninstall step: the headsets and package INFs leave the system.
#pragma once
#include <windows.h>
#include "installer/setup/SetupHost.h"

// "Del : <name> ...OK" or "Del : <name> ...Fail", without a line break.
bool FormatDelText(const wchar_t *fileName, bool ok, wchar_t *text, size_t capacity);

// Removes the INF of the system's store named fileName: through the system,
// else by deleting it and its PNF file. Appends its "Del" text (no scrolling).
void RemovePackageInf(SetupHost &host, const wchar_t *fileName);

// Uninstall step 1: every supported device (attached or not) and every package
// INF of the store. Always nonzero.
int RemoveDriver(SetupHost &host);
