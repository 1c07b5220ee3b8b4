// installer/setup/DeviceRescan.h
// Asking Plug and Play to enumerate the device tree again: a headset removed
// while attached (an upgrade removes the older install's devices) comes back
// as a new device, which Windows gives the driver of the INF store.
#pragma once
#include <windows.h>

// Re-enumerates the whole tree from its root and waits for it. True when
// Plug and Play took the request.
bool RescanDevices();
