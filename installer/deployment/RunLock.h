// installer/deployment/RunLock.h
// One run of the installer at a time on the machine: a mutex in the global
// namespace, so that runs in other sessions (a deployment tool's in session
// 0, a user's) see it too; held until the process ends.
#pragma once
#include "core/KernelHandle.h"

extern const wchar_t kRunLockName[];  // "Global\VocaroInstaller"

class RunLock {
 public:
  // False when another run holds the name (the mutex existed already, or
  // exists and this account may not open it). A mutex that cannot be made
  // for another reason is no reason not to run: true, with nothing held.
  bool Claim();

 private:
  KernelHandle mutex_;
};
