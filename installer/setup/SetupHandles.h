// installer/setup/SetupHandles.h
// Owners of SetupAPI handles, one traits record per release call: device
// information sets and INF files. Both are made by calls that give
// INVALID_HANDLE_VALUE on failure, held as none.
#pragma once
#include <windows.h>
#include <setupapi.h>
#include "core/ScopedHandle.h"

struct DeviceInfoSetTraits : NullOrInvalidMeansNone {
  static bool Close(HDEVINFO set) { return SetupDiDestroyDeviceInfoList(set) != FALSE; }
};
using DeviceInfoSet = ScopedHandle<DeviceInfoSetTraits>;

struct InfHandleTraits : NullOrInvalidMeansNone {
  static bool Close(HINF inf) {
    SetupCloseInfFile(inf);  // gives no result
    return true;
  }
};
using InfHandle = ScopedHandle<InfHandleTraits>;
