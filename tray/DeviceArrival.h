// tray/DeviceArrival.h
// Device arrivals that the device watch would miss: a headset unplugged and
// plugged in again within one tick (a loose cable, a driver restarted from
// Device Manager) is never seen to go, and its new driver instance starts
// with its effects off. The host dialog asks Windows for the arrivals of USB
// devices (Windows 2000 and later); an arrival of a supported headset makes
// the next tick that finds the device push, as an appearance does.
#pragma once
#include <windows.h>
#include <dbt.h>
#include "core/ScopedHandle.h"

// GUID_DEVINTERFACE_USB_DEVICE, {A5DCBF10-6530-11D2-901F-00C04FB951ED}.
extern const GUID kUsbDeviceInterface;

// The vendor and product of each supported headset as its device names
// carry them (core/SupportedHeadsets.h).
extern const wchar_t *const kHeadsetVidPid[2];

struct DeviceNotificationTraits : NullMeansNone<HDEVNOTIFY> {
  static bool Close(Type notification) { return UnregisterDeviceNotification(notification) != FALSE; }
};
using DeviceNotification = ScopedHandle<DeviceNotificationTraits>;

// Registers `window` for the arrivals of USB device interfaces; empty when
// the system refuses.
DeviceNotification RegisterUsbArrivals(HWND window);

// True for WM_DEVICECHANGE's DBT_DEVICEARRIVAL of a device interface whose
// name holds a supported headset's vendor and product, in any case (device
// names are not case-stable). `header` is read only within its dbch_size.
bool IsHeadsetArrival(WPARAM event, const DEV_BROADCAST_HDR *header);
