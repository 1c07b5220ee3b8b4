// installer/InstallerHandles.h
// The installer's owners besides KernelHandle, one traits record per release
// call: device information sets, INF handles, file searches and loaded
// modules.
#pragma once
#include <windows.h>
#include <setupapi.h>
#include "core/ScopedHandle.h"

// Handles whose creating call gives INVALID_HANDLE_VALUE on failure; null
// means no handle too.
struct InvalidOnFailureTraits {
  using Type = HANDLE;
  static Type None() { return INVALID_HANDLE_VALUE; }
  static bool IsNone(Type handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
};

struct DeviceInfoSetTraits : InvalidOnFailureTraits {
  static bool Close(HDEVINFO set) { return SetupDiDestroyDeviceInfoList(set) != FALSE; }
};
using DeviceInfoSet = ScopedHandle<DeviceInfoSetTraits>;

struct InfHandleTraits : InvalidOnFailureTraits {
  static bool Close(HINF inf) {
    SetupCloseInfFile(inf);  // gives no result
    return true;
  }
};
using InfHandle = ScopedHandle<InfHandleTraits>;

struct FileSearchTraits : InvalidOnFailureTraits {
  static bool Close(HANDLE search) { return FindClose(search) != FALSE; }
};
using FileSearch = ScopedHandle<FileSearchTraits>;

struct LoadedModuleTraits : NullMeansNone<HMODULE> {
  static bool Close(Type module) { return FreeLibrary(module) != FALSE; }
};
using LoadedModule = ScopedHandle<LoadedModuleTraits>;
