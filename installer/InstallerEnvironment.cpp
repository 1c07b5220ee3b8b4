// installer/InstallerEnvironment.cpp
#include "installer/InstallerEnvironment.h"

// Reads the language now but passes the other two as functions.
InstallerEnvironment SystemEnvironment() {
  return InstallerEnvironment{GetUiLanguage(), GetOsVersionCode, IsWow64};
}
