// installer/setup/SetupMatch.h
// The rules that pick the supported headsets and the package's INF files.
#pragma once

// The supported hardware ids, always tried in this order.
extern const wchar_t *const kSupportedHardwareIds[2];

// True when the device instance id holds one of the supported hardware ids
// (case-sensitive substring test).
bool IsSupportedDevice(const wchar_t *instanceId);

// True when the INF's provider holds "orvan" and its class is exactly "MEDIA"
// (both case-sensitive).
bool IsPackageProvider(const wchar_t *provider);
bool IsPackageClass(const wchar_t *infClass);
