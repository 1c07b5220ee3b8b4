// installer/deployment/SelfRemoval.cpp
#include "installer/deployment/SelfRemoval.h"

#include <shlwapi.h>
#include "core/Paths.h"
#include "core/WideFormat.h"
#include "installer/files/OwnerOnlySecurity.h"
#include "installer/deployment/UninstallEntry.h"

namespace {

// A folder of this run's own under the temporary folder, made under a name
// no folder had and open to this account alone. False when none could be made.
bool MakePrivateFolder(wchar_t (&folder)[MAX_PATH]) {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  if (length == 0 || length >= MAX_PATH) return false;
  OwnerOnlySecurity security;
  SECURITY_ATTRIBUTES *attributes = security.Build() ? security.Attributes() : nullptr;
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (DWORD attempt = 0; attempt < 100; ++attempt) {
    wchar_t name[32];
    FormatWide(name, 32, L"VocaroUninstall-%08lX", static_cast<unsigned long>(seed + attempt));
    if (!JoinPath(folder, temp, name)) return false;
    if (CreateDirectoryW(folder, attributes)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

bool MarkForDeletionAtRestart(const wchar_t *path) {
  return MoveFileExW(path, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

// A folder that is a process's working folder cannot be removed: an
// uninstaller started in the install folder leaves it for the Windows folder.
void LeaveFolder(const wchar_t *folder) {
  wchar_t current[MAX_PATH];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
  if (length == 0 || length >= MAX_PATH - 1) return;
  PathAddBackslashW(current);
  const int folderLength = lstrlenW(folder);
  if (folderLength == 0 || lstrlenW(current) < folderLength ||
      CompareStringW(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, current, folderLength, folder,
                     folderLength) != CSTR_EQUAL)
    return;
  wchar_t windows[MAX_PATH];
  const UINT windowsLength = GetWindowsDirectoryW(windows, MAX_PATH);
  if (windowsLength > 0 && windowsLength < MAX_PATH) SetCurrentDirectoryW(windows);
}

}  // namespace

bool RunningFromInstallFolder(const PackageLayout &layout) {
  wchar_t self[MAX_PATH];
  wchar_t copy[MAX_PATH];
  return GetProgramPath(self) && InstallerCopyPath(layout, copy) && lstrcmpiW(self, copy) == 0;
}

SelfRemovalResult RemoveUninstaller(const PackageLayout &layout) {
  SelfRemovalResult result;
  DeleteUninstallEntry();
  wchar_t copy[MAX_PATH];
  if (!InstallerCopyPath(layout, copy)) return result;
  if (!RunningFromInstallFolder(layout)) {
    DeleteFileW(copy);
  } else {
    wchar_t folder[MAX_PATH] = {};
    wchar_t moved[MAX_PATH];
    if (MakePrivateFolder(folder) && JoinPath(moved, folder, kInstallerFileName) &&
        MoveFileExW(copy, moved, 0)) {
      if (MarkForDeletionAtRestart(moved)) result.pendingFile = moved;
      if (MarkForDeletionAtRestart(folder)) result.pendingFolder = folder;
    } else {
      if (folder[0]) RemoveDirectoryW(folder);
      // The copy stays where it is until the restart, and the folder with it.
      if (MarkForDeletionAtRestart(copy)) result.pendingFile = copy;
      wchar_t installFolder[MAX_PATH];
      lstrcpynW(installFolder, layout.installFolder, MAX_PATH);
      PathRemoveBackslashW(installFolder);
      if (MarkForDeletionAtRestart(installFolder)) result.pendingFolder = installFolder;
      result.restartNeeded = true;
    }
  }
  LeaveFolder(layout.installFolder);
  RemoveDirectoryW(layout.installFolder);
  return result;
}
