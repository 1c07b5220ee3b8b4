// installer/files/StartupEntry.cpp
#include "installer/files/StartupEntry.h"

#include "core/RegistryKey.h"
#include "core/WideFormat.h"
#include "installer/files/ProgramControl.h"

const wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kStartupValueName[] = L"VocaroTray";
const wchar_t kTrayStartFailedLine[] = L"Run VocaroTray Fail...\r\n";

namespace {

// The machine-wide Run key, which must exist already.
bool OpenRunKey(RegistryKey &key) {
  return key.SetRoot(HKEY_LOCAL_MACHINE) && key.Open(kRunKeyPath, false);
}

}  // namespace

int AddStartupEntry(InstallerLog &log, HWND owner, const PackageLayout &layout) {
  if (!WriteStartupValue(log, layout)) return 0;
  // By its full path: a bare name would also be looked for beside the
  // installer and along PATH when the install folder lacks it.
  if (!RunProgram(owner, layout.trayPath, nullptr, layout.installFolder)) {
    log.AppendLog(kTrayStartFailedLine);
    return 0;
  }
  return 1;
}

int WriteStartupValue(InstallerLog &log, const PackageLayout &layout) {
  RegistryKey key;
  if (!OpenRunKey(key)) return 0;
  // Quoted, so that the blank of "Program Files" does not split the command.
  wchar_t command[MAX_PATH + 2];
  if (!FormatWide(command, MAX_PATH + 2, L"\"%ls\"", layout.trayPath) ||
      !key.WriteString(kStartupValueName, command)) {
    log.AppendLog(L"Add Starup item Fail!...\r\n");
    return 0;
  }
  return 1;
}

int RemoveStartupEntry(InstallerLog &log) {
  RegistryKey key;
  if (!OpenRunKey(key)) return 0;
  if (!key.DeleteValue(kStartupValueName)) {
    log.AppendLog(L"Remove Starup item Fail!...\r\n");
    return 0;
  }
  return 1;
}
