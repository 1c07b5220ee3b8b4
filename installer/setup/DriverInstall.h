// installer/setup/DriverInstall.h
// Copying the package's INF into the system's INF store and installing its
// driver on the attached headsets.
#pragma once
#include <windows.h>

// Copies the INF (with the catalog it names, from the same folder) into the
// INF store; the copy's full path goes to copyPath. SETUP_SUCCESS or SETUP_FAILED.
int CopyOemInf(const wchar_t *infPath, wchar_t *copyPath, DWORD capacity);

// Installs the INF's driver on every present device of the hardware id:
// SETUP_SUCCESS, SETUP_RESTART or SETUP_FAILED.
int UpdateDriver(const wchar_t *hardwareId, const wchar_t *infPath);

// The second install step: copies infPath into the store and, when a
// supported device was seen, updates the driver for both hardware ids from
// infPath (the INF beside the driver files).
// Nonzero on success, 0 when the INF cannot be copied.
int InstallDriver(const wchar_t *infPath, bool deviceFound);
