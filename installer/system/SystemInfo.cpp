// installer/system/SystemInfo.cpp
#include "installer/system/SystemInfo.h"

#include <cstring>

OsVersionCode ClassifyOsVersion(DWORD major, DWORD minor, DWORD platformId) {
  if (major < 4) return OS_UNKNOWN;
  if (major == 4) {
    switch (minor) {
      case 0: return platformId == VER_PLATFORM_WIN32_NT ? OS_WINNT4 : OS_WIN95;
      case 10: return OS_WIN98;
      case 90: return OS_WINME;
      default: return OS_UNKNOWN;
    }
  }
  if (major == 5) return minor == 1 ? OS_WINXP : OS_WIN2000;
  if (major == 6) return minor == 1 ? OS_WIN7 : OS_VISTA;
  return OS_LATER;
}

OsVersionCode GetOsVersionCode() {
  OSVERSIONINFOEXW info;
  std::memset(&info, 0, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW *>(&info))) return OS_UNKNOWN;
  return ClassifyOsVersion(info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId);
}

bool IsWow64() {
  typedef BOOL(WINAPI * IsWow64ProcessFunction)(HANDLE, PBOOL);
  HMODULE kernel = GetModuleHandleW(L"kernel32");  // always loaded; not ours to free
  if (!kernel) return false;
  IsWow64ProcessFunction isWow64Process = reinterpret_cast<IsWow64ProcessFunction>(
      reinterpret_cast<void *>(GetProcAddress(kernel, "IsWow64Process")));
  if (!isWow64Process) return false;
  BOOL wow64 = FALSE;
  if (!isWow64Process(GetCurrentProcess(), &wow64)) return false;
  return wow64 != FALSE;
}

OsCheck CheckOperatingSystem(OsVersionCode code, bool wow64) {
  static const wchar_t kLegacy[] = L"Windows 2000 | XP (32 Bits )\r\n";
  static const wchar_t kVista7x64[] = L"Windows Vista | 7 (64 Bits)\r\n";
  static const wchar_t kVista7x86[] = L"Windows Vista | 7 (32 Bits )\r\n";
  if (code < OS_WIN2000) return {kLegacy, false, false};
  if (code < OS_VISTA) return wow64 ? OsCheck{kLegacy, false, false} : OsCheck{kLegacy, true, true};
  return wow64 ? OsCheck{kVista7x64, false, false} : OsCheck{kVista7x86, true, false};
}

OsCheck CheckOperatingSystem() { return CheckOperatingSystem(GetOsVersionCode(), IsWow64()); }
