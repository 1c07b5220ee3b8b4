// installer/system/SystemInfo.h
// Which Windows the installer runs on: the version classification, the WoW64
// test and the operating-system check that chooses the package.
#pragma once
#include <windows.h>

static_assert(sizeof(OSVERSIONINFOEXW) == 284, "OSVERSIONINFOEXW as Windows 2000 has it");

enum OsVersionCode : int {
  OS_UNKNOWN = 0,  // query failed, or a version the table does not know
  OS_WIN95 = 1,
  OS_WIN98 = 2,
  OS_WINME = 3,
  OS_WINNT4 = 4,
  OS_WIN2000 = 5,
  OS_WINXP = 6,
  OS_VISTA = 7,
  OS_WIN7 = 8,
  OS_LATER = 9,
};

// The code of a version as GetVersionExW reports it.
OsVersionCode ClassifyOsVersion(DWORD major, DWORD minor, DWORD platformId);
// The code of the running system; OS_UNKNOWN when the query fails.
OsVersionCode GetOsVersionCode();

// True for a 32-bit process on 64-bit Windows. IsWow64Process is looked up at
// run time (Windows 2000 lacks it); missing or failing, the answer is false.
bool IsWow64();

// Outcome of the operating-system check.
struct OsCheck {
  const wchar_t *description;  // the text for the "Check Version" line, static
  bool osSupported;
  bool legacyPackage;          // the Windows 2000/XP package is used
};

// The check as a rule of its inputs: 32-bit 2000 to 7 and later pass, every
// 64-bit system and everything before 2000 are refused.
OsCheck CheckOperatingSystem(OsVersionCode code, bool wow64);
// The check of the running system.
OsCheck CheckOperatingSystem();
