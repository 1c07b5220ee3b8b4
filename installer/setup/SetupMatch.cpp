// installer/setup/SetupMatch.cpp
#include "installer/setup/SetupMatch.h"

#include <cwchar>
#include "core/SupportedHeadsets.h"

const wchar_t *const kSupportedHardwareIds[2] = {
    L"USB\\" VOCARO_HEADSET_VID_PID_1 L"&MI_00",
    L"USB\\" VOCARO_HEADSET_VID_PID_2 L"&MI_00",
};

bool IsSupportedDevice(const wchar_t *instanceId) {
  if (!instanceId) return false;
  for (const wchar_t *id : kSupportedHardwareIds)
    if (wcsstr(instanceId, id)) return true;
  return false;
}

bool IsPackageProvider(const wchar_t *provider) {
  return provider && wcsstr(provider, L"orvan") != nullptr;
}

bool IsPackageClass(const wchar_t *infClass) {
  return infClass && wcscmp(infClass, L"MEDIA") == 0;
}
