// core/FileSearch.h
// Owner of a FindFirstFile search, released with FindClose. The failed
// search's INVALID_HANDLE_VALUE is held as none.
#pragma once
#include <windows.h>
#include "core/ScopedHandle.h"

struct FileSearchTraits : NullOrInvalidMeansNone {
  static bool Close(Type search) { return FindClose(search) != FALSE; }
};
using FileSearch = ScopedHandle<FileSearchTraits>;
