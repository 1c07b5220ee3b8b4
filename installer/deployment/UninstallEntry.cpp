// installer/deployment/UninstallEntry.cpp
#include "installer/deployment/UninstallEntry.h"

#include "core/Paths.h"
#include "core/RegKeyHandle.h"
#include "resources/Version.h"

const wchar_t kUninstallKeyPath[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vocaro";
const wchar_t kInstallerFileName[] = L"VocaroInstaller.exe";

namespace {

const wchar_t kDisplayName[] = L"Vocaro";
const wchar_t kDisplayVersion[] = L"" VOCARO_VERSION_TEXT;
const wchar_t kPublisher[] = L"" VOCARO_COMPANY_TEXT;

// The registry class stores texts of up to 254 characters; an uninstall
// command under a long Program Files path is longer, so the entry writes
// its values itself.
bool SetString(HKEY key, const wchar_t *name, const std::wstring &text) {
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                        bytes) == ERROR_SUCCESS;
}

bool SetDword(HKEY key, const wchar_t *name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

// The file's size in bytes; 0 when it does not exist.
ULONGLONG FileSize(const wchar_t *path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!path || !path[0] || !GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

bool InstallerCopyPath(const PackageLayout &layout, wchar_t (&path)[MAX_PATH]) {
  return JoinPath(path, layout.installFolder, kInstallerFileName);
}

std::wstring UninstallCommand(const wchar_t *installerCopy, bool quiet) {
  std::wstring command = L"\"";
  command += installerCopy ? installerCopy : L"";
  command += L"\" /uninstall";
  if (quiet) command += L" /quiet";
  return command;
}

DWORD InstalledSizeKb(const PackageLayout &layout) {
  ULONGLONG bytes = 0;
  for (int id = PKG_INF; id <= PKG_TRAY; ++id) bytes += FileSize(layout.FilePath(id));
  wchar_t copy[MAX_PATH];
  if (InstallerCopyPath(layout, copy)) bytes += FileSize(copy);
  return static_cast<DWORD>((bytes + 1023) / 1024);
}

bool CopyInstaller(const PackageLayout &layout) {
  wchar_t self[MAX_PATH];
  wchar_t copy[MAX_PATH];
  if (!GetProgramPath(self) || !InstallerCopyPath(layout, copy)) return false;
  if (lstrcmpiW(self, copy) == 0) return true;
  return CopyFileW(self, copy, FALSE) != 0;
}

bool WriteUninstallEntry(const PackageLayout &layout) {
  wchar_t copy[MAX_PATH];
  if (!InstallerCopyPath(layout, copy)) return false;
  const RegKeyHandle key = CreateRegKey(HKEY_LOCAL_MACHINE, kUninstallKeyPath, KEY_SET_VALUE);
  if (!key) return false;
  bool all = SetString(key.Get(), L"DisplayName", kDisplayName);
  all = SetString(key.Get(), L"DisplayVersion", kDisplayVersion) && all;
  all = SetString(key.Get(), L"Publisher", kPublisher) && all;
  all = SetString(key.Get(), L"InstallLocation", layout.installFolder) && all;
  all = SetString(key.Get(), L"DisplayIcon", layout.controlPanelPath) && all;
  all = SetString(key.Get(), L"UninstallString", UninstallCommand(copy, false)) && all;
  all = SetString(key.Get(), L"QuietUninstallString", UninstallCommand(copy, true)) && all;
  all = SetDword(key.Get(), L"NoModify", 1) && all;
  all = SetDword(key.Get(), L"NoRepair", 1) && all;
  all = SetDword(key.Get(), L"EstimatedSize", InstalledSizeKb(layout)) && all;
  return all;
}

bool DeleteUninstallEntry() {
  const LONG result = RegDeleteKeyW(HKEY_LOCAL_MACHINE, kUninstallKeyPath);
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}
