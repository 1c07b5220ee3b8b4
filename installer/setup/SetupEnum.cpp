// installer/setup/SetupEnum.cpp
#include "installer/setup/SetupEnum.h"

#include <cstring>
#include "core/FileSearch.h"
#include "installer/system/AnsiText.h"
#include "installer/setup/SetupHandles.h"
#include "installer/system/SystemFolders.h"

int EnumDevices(bool presentOnly, SetupVisitor visitor, const SetupContext *context) {
  if (!visitor || !context) return SETUP_NO_VISITOR;
  DWORD flags = DIGCF_ALLCLASSES | (presentOnly ? DIGCF_PRESENT : 0);
  DeviceInfoSet set(SetupDiGetClassDevsExW(nullptr, nullptr, nullptr, flags, nullptr,
                                           context->machineName, nullptr));
  if (!set.Valid()) return SETUP_NO_DEVICE_LIST;

  SP_DEVINFO_LIST_DETAIL_DATA_W detail;
  std::memset(&detail, 0, sizeof detail);
  detail.cbSize = sizeof detail;
  if (!SetupDiGetDeviceInfoListDetailW(set.Get(), &detail)) return SETUP_NO_DEVICE_LIST;

  for (DWORD index = 0;; ++index) {
    SP_DEVINFO_DATA device;
    std::memset(&device, 0, sizeof device);
    device.cbSize = sizeof device;
    if (!SetupDiEnumDeviceInfo(set.Get(), index, &device)) break;
    SetupItem item = {Device, &device, &detail, set.Get(), nullptr};
    visitor(context->owner, static_cast<int>(index), Device, item);
  }
  return SETUP_SUCCESS;
}

int EnumOemInfs(SetupVisitor visitor, const SetupContext *context) {
  if (!visitor || !context) return SETUP_NO_VISITOR;
  // Searched with the "A" functions: the visitor gets the names as 8-bit text.
  wchar_t widePattern[MAX_PATH];
  char pattern[kAnsiPathBytes];
  if (!GetInfPath(L"OEM*.INF", widePattern) ||
      WideToAnsi(widePattern, pattern, sizeof pattern) != 0)
    return SETUP_SUCCESS;

  WIN32_FIND_DATAA found;
  FileSearch search(FindFirstFileA(pattern, &found));
  if (!search.Valid()) return SETUP_SUCCESS;
  int index = 0;
  do {
    SetupItem item = {InfFile, nullptr, nullptr, INVALID_HANDLE_VALUE, found.cFileName};
    visitor(context->owner, index++, InfFile, item);
  } while (FindNextFileA(search.Get(), &found));
  return SETUP_SUCCESS;
}
