// tray/MessageFilter.cpp
#include "tray/MessageFilter.h"

// Resolves the filter function at run time, since a static import would stop the program loading
// where user32 lacks it.
ChangeWindowMessageFilterFn LookUpChangeWindowMessageFilter() {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<ChangeWindowMessageFilterFn>(
      reinterpret_cast<void *>(GetProcAddress(user32, "ChangeWindowMessageFilter")));
}

bool AllowThroughMessageFilter(UINT message, ChangeWindowMessageFilterFn change) {
  // Zero, which RegisterWindowMessageW returns on failure, never reaches `change`.
  return change != nullptr && message != 0 && change(message, kMessageFilterAdd) != FALSE;
}
