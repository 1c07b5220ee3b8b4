// core/KernelHandle.h
// Owner of a kernel object handle released with CloseHandle: files, devices,
// mutexes, processes, threads, tokens and process snapshots. A null handle and
// INVALID_HANDLE_VALUE both mean that nothing is held; an empty owner holds
// null.
#pragma once
#include <windows.h>
#include "core/ScopedHandle.h"

struct KernelHandleTraits : NullOrInvalidMeansNone {
  static bool Close(Type handle) { return CloseHandle(handle) != FALSE; }
};
using KernelHandle = ScopedHandle<KernelHandleTraits>;
