// installer/deployment/RunLock.cpp
#include "installer/deployment/RunLock.h"

// Windows 2000 without Terminal Services ignores the prefix: one namespace.
const wchar_t kRunLockName[] = L"Global\\VocaroInstaller";

bool RunLock::Claim() {
  // Only ERROR_ALREADY_EXISTS is documented for a successful call, so an
  // earlier error must not be taken for it.
  SetLastError(ERROR_SUCCESS);
  HANDLE created = CreateMutexW(nullptr, FALSE, kRunLockName);
  const DWORD error = GetLastError();
  mutex_ = KernelHandle(created);
  if (!created) return error != ERROR_ACCESS_DENIED;
  return error != ERROR_ALREADY_EXISTS;
}
