// core/LoadedModule.h
// Owner of a module loaded with LoadLibrary or LoadLibraryEx, released with
// FreeLibrary.
#pragma once
#include <windows.h>
#include "core/ScopedHandle.h"

struct LoadedModuleTraits : NullMeansNone<HMODULE> {
  static bool Close(Type module) { return FreeLibrary(module) != FALSE; }
};
using LoadedModule = ScopedHandle<LoadedModuleTraits>;
