// installer/setup/DeviceRemoval.cpp
#include "installer/setup/DeviceRemoval.h"

#include <cfgmgr32.h>
#include <cstring>
#include "core/LoadedModule.h"
#include "installer/system/AnsiText.h"
#include "installer/system/SystemLibrary.h"

static_assert(sizeof(SP_DEVINFO_LIST_DETAIL_DATA_A) == 287, "SP_DEVINFO_LIST_DETAIL_DATA_A size");
static_assert(sizeof(SP_DEVINSTALL_PARAMS_W) == 556, "SP_DEVINSTALL_PARAMS_W size");
static_assert(sizeof(SP_CLASSINSTALL_HEADER) == 8, "SP_CLASSINSTALL_HEADER size");
static_assert(sizeof(SP_REMOVEDEVICE_PARAMS) == 16, "SP_REMOVEDEVICE_PARAMS size");

namespace {

constexpr DWORD kRestartFlags = DI_NEEDRESTART | DI_NEEDREBOOT;  // 0x180
constexpr DWORD kInstanceIdBytes = 200;

typedef BOOL(WINAPI *UninstallOemInfProc)(PCSTR, DWORD, PVOID);

}  // namespace

int OpenDeviceByInstanceId(const wchar_t *instanceId, const SetupContext *context,
                           DeviceInfoSet &set) {
  char id[kAnsiPathBytes];
  WideToAnsi(instanceId, id, sizeof id);
  set.Reset(SetupDiCreateDeviceInfoListExW(nullptr, nullptr,
                                           context ? context->machineName : nullptr, nullptr));
  if (!set.Valid()) return SETUP_NO_SET;
  // When the device cannot be opened the set stays empty and nothing is removed.
  SetupDiOpenDeviceInfoA(set.Get(), id, nullptr, 0, nullptr);
  return SETUP_SUCCESS;
}

int RemoveDevices(HDEVINFO set) {
  int result = SETUP_FAILED;
  for (DWORD index = 0;; ++index) {
    SP_DEVINFO_DATA device;
    std::memset(&device, 0, sizeof device);
    device.cbSize = sizeof device;
    if (!SetupDiEnumDeviceInfo(set, index, &device)) break;

    SP_DEVINFO_LIST_DETAIL_DATA_A detail;
    std::memset(&detail, 0, sizeof detail);
    detail.cbSize = sizeof detail;
    if (!SetupDiGetDeviceInfoListDetailA(set, &detail)) continue;
    char id[kInstanceIdBytes];
    if (CM_Get_Device_ID_ExA(device.DevInst, id, sizeof id, 0, detail.RemoteMachineHandle) !=
        CR_SUCCESS)
      continue;

    SP_REMOVEDEVICE_PARAMS params;
    std::memset(&params, 0, sizeof params);
    params.ClassInstallHeader.cbSize = sizeof(SP_CLASSINSTALL_HEADER);
    params.ClassInstallHeader.InstallFunction = DIF_REMOVE;
    params.Scope = DI_REMOVEDEVICE_GLOBAL;
    params.HwProfile = 0;
    // Both calls are made whatever the first gives: the class installer removes
    // the device globally without the parameters too (Wine's setter always fails).
    BOOL paramsSet = SetupDiSetClassInstallParamsW(set, &device, &params.ClassInstallHeader,
                                                   sizeof params);
    BOOL removed = SetupDiCallClassInstaller(DIF_REMOVE, set, &device);
    if (!paramsSet || !removed) {
      result = SETUP_FAILED;
      continue;
    }
    SP_DEVINSTALL_PARAMS_W install;
    std::memset(&install, 0, sizeof install);
    install.cbSize = sizeof install;
    bool restart = SetupDiGetDeviceInstallParamsW(set, &device, &install) &&
                   (install.Flags & kRestartFlags) != 0;
    result = restart ? SETUP_RESTART : SETUP_SUCCESS;
  }
  return result;
}

int UninstallOemInf(const wchar_t *infFileName) {
  LoadedModule setupapi(LoadSystemLibrary(L"setupapi.dll"));
  if (!setupapi.Valid()) return SETUP_FAILED;
  UninstallOemInfProc uninstall = reinterpret_cast<UninstallOemInfProc>(
      reinterpret_cast<void *>(GetProcAddress(setupapi.Get(), "SetupUninstallOEMInfA")));
  if (!uninstall) return SETUP_FAILED;
  char name[kAnsiPathBytes];
  if (WideToAnsi(infFileName, name, sizeof name) != 0) return SETUP_FAILED;
  if (uninstall(name, SUOI_FORCEDELETE, nullptr)) return SETUP_SUCCESS;
  switch (GetLastError()) {
    case ERROR_INF_IN_USE_BY_DEVICES: return SETUP_INF_IN_USE;
    case ERROR_NOT_AN_INSTALLED_OEM_INF: return SETUP_NOT_OEM_INF;
    default: return SETUP_FAILED;
  }
}
