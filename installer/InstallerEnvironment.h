// installer/InstallerEnvironment.h
// What the installer's dialog asks of the running system before it decides:
// the language of its messages and the two inputs of the operating-system
// check. The program uses the system's own answers; tests give others.
#pragma once
#include "core/UiLanguage.h"
#include "installer/system/SystemInfo.h"

struct InstallerEnvironment {
  UiLanguage language;
  OsVersionCode (*osVersionCode)();
  bool (*isWow64)();
};

// The running system's language, version and WoW64 answer.
InstallerEnvironment SystemEnvironment();
