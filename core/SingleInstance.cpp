// core/SingleInstance.cpp
#include "core/SingleInstance.h"

bool ClaimSingleInstance(const wchar_t *name, KernelHandle &mutex) {
  // Only ERROR_ALREADY_EXISTS is documented for a successful call, so an
  // earlier error must not be taken for it.
  SetLastError(ERROR_SUCCESS);
  HANDLE created = CreateMutexW(nullptr, FALSE, name);
  const DWORD error = GetLastError();
  mutex = KernelHandle(created);
  return !(created != nullptr && error == ERROR_ALREADY_EXISTS);
}
