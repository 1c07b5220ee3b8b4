// installer/setup/DeviceRemoval.h
// Removing headsets from the system and package INFs from the INF store.
#pragma once
#include <windows.h>
#include "installer/setup/SetupHandles.h"
#include "installer/setup/SetupTypes.h"

// A set of its own holding the device of the instance id, or an empty set when
// that device cannot be opened. SETUP_SUCCESS, or SETUP_NO_SET when no set
// could be created.
int OpenDeviceByInstanceId(const wchar_t *instanceId, const SetupContext *context,
                           DeviceInfoSet &set);

// Removes every device of the set through its class installer (DIF_REMOVE,
// global scope). SETUP_RESTART when Windows asks for a restart after the last
// removal, SETUP_SUCCESS after one without, SETUP_FAILED when a removal
// failed or the set held no device.
int RemoveDevices(HDEVINFO set);

// SetupUninstallOEMInfA with SUOI_FORCEDELETE for the INF of the system's INF
// folder named infFileName (the file name without a path, as the call takes
// it): SETUP_SUCCESS, SETUP_INF_IN_USE, SETUP_NOT_OEM_INF or SETUP_FAILED.
int UninstallOemInf(const wchar_t *infFileName);
