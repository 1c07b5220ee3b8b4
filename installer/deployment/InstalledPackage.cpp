// installer/deployment/InstalledPackage.cpp
#include "installer/deployment/InstalledPackage.h"

#include <shlwapi.h>
#include <vector>
#include "core/RegKeyHandle.h"
#include "core/WideFormat.h"
#include "installer/deployment/UninstallEntry.h"
#include "installer/files/ProgramControl.h"
#include "installer/files/StartupEntry.h"
#include "installer/setup/ItemProperty.h"
#include "installer/setup/SetupEnum.h"
#include "installer/setup/SetupMatch.h"
#include "installer/system/AnsiText.h"

namespace {

// A REG_SZ value of an open key, whatever its length; false when the key is
// not open or the value is missing or of another type.
bool ReadKeyText(const RegKeyHandle &key, const wchar_t *name, std::wstring &text) {
  text.clear();
  if (!key) return false;
  DWORD type = 0, bytes = 0;
  if (RegQueryValueExW(key.Get(), name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      type != REG_SZ)
    return false;
  // The stored text need not end in a terminator: room for one more.
  std::vector<wchar_t> buffer((bytes + 1) / sizeof(wchar_t) + 1, 0);
  DWORD size = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
  if (RegQueryValueExW(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE *>(buffer.data()),
                       &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return false;
  text.assign(buffer.data());
  return true;
}

// A package INF of the store, by its file name in the store.
bool IsPackageInf(const char *fileName) {
  const SetupItem item = {InfFile, nullptr, nullptr, INVALID_HANDLE_VALUE, fileName};
  wchar_t text[MAX_PATH];
  return GetItemProperty(item, InfProvider, text, MAX_PATH) == SETUP_SUCCESS &&
         IsPackageProvider(text) &&
         GetItemProperty(item, InfClass, text, MAX_PATH) == SETUP_SUCCESS && IsPackageClass(text);
}

int NotePackageInf(void *owner, int, SetupItemKind kind, const SetupItem &item) {
  if (kind == InfFile && IsPackageInf(item.fileName)) *static_cast<bool *>(owner) = true;
  return SETUP_SUCCESS;
}

}  // namespace

bool ReadInstalledVersion(std::wstring &version) {
  const RegKeyHandle key = OpenRegKey(HKEY_LOCAL_MACHINE, kUninstallKeyPath, KEY_QUERY_VALUE);
  ReadKeyText(key, L"DisplayVersion", version);
  return key.Valid();
}

bool StartupEntryPresent() {
  const RegKeyHandle key = OpenRegKey(HKEY_LOCAL_MACHINE, kRunKeyPath, KEY_QUERY_VALUE);
  return key && RegQueryValueExW(key.Get(), kStartupValueName, nullptr, nullptr, nullptr,
                                 nullptr) == ERROR_SUCCESS;
}

bool PackageInfInStore(const PackageLayout &layout) {
  bool found = false;
  const SetupContext context = {nullptr, &found};
  EnumOemInfs(NotePackageInf, &context);
  if (found) return true;
  // SetupCopyOEMInf names the store's copy oemN.inf, or keeps the INF's own
  // name where the store has no other INF of that name.
  char name[kAnsiPathBytes];
  return WideToAnsi(layout.FileName(PKG_INF), name, sizeof name) == 0 && IsPackageInf(name);
}

std::vector<std::wstring> MissingParts(const PackageLayout &layout) {
  std::vector<std::wstring> missing;
  for (int id = PKG_INF; id <= PKG_TRAY; ++id)
    if (!PathFileExistsW(layout.FilePath(id))) missing.push_back(layout.FileName(id));
  wchar_t copy[MAX_PATH];
  if (!InstallerCopyPath(layout, copy) || !PathFileExistsW(copy))
    missing.push_back(L"the installer copy");
  std::wstring command;
  wchar_t quoted[MAX_PATH + 2];
  if (!ReadKeyText(OpenRegKey(HKEY_LOCAL_MACHINE, kRunKeyPath, KEY_QUERY_VALUE),
                   kStartupValueName, command) ||
      !FormatWide(quoted, MAX_PATH + 2, L"\"%ls\"", layout.trayPath) ||
      lstrcmpiW(command.c_str(), quoted) != 0)
    missing.push_back(L"the start entry");
  if (!PackageInfInStore(layout)) missing.push_back(L"the INF in the store");
  return missing;
}

void StopPrograms(InstallerLog &log, const PackageLayout &layout) {
  // Bounded, so that a program that something starts again at once cannot
  // keep the run here for ever; what is left holds its file, which the
  // checked deletions then report.
  for (int id : {PKG_CONTROL_PANEL, PKG_TRAY})
    for (int stopped = 0;
         stopped < kMostProgramsStopped && KillProcessByName(layout.FileName(id)); ++stopped) {
    }
  log.PumpMessages();
}
