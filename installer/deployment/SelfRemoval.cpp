// installer/deployment/SelfRemoval.cpp
#include "installer/deployment/SelfRemoval.h"

#include <shlwapi.h>
#include "core/Paths.h"
#include "core/WideFormat.h"
#include "installer/files/OwnerOnlySecurity.h"
#include "installer/deployment/UninstallEntry.h"

namespace {

// Makes path = folder\<format filled with a number no such name had> by
// make(path), trying other numbers while the name exists. False when none
// could be made.
template <typename Make>
bool MakeUniqueName(wchar_t (&path)[MAX_PATH], const wchar_t *folder, const wchar_t *format,
                    Make make) {
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (DWORD attempt = 0; attempt < 100; ++attempt) {
    wchar_t name[48];
    FormatWide(name, 48, format, static_cast<unsigned long>(seed + attempt));
    if (!JoinPath(path, folder, name)) return false;
    if (make(path)) return true;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

// A folder of this run's own under the temporary folder, made under a name
// no folder had and open to this account alone. False when none could be made.
bool MakePrivateFolder(wchar_t (&folder)[MAX_PATH]) {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  if (length == 0 || length >= MAX_PATH) return false;
  OwnerOnlySecurity security;
  SECURITY_ATTRIBUTES *attributes = security.Build() ? security.Attributes() : nullptr;
  return MakeUniqueName(folder, temp, L"VocaroUninstall-%08lX", [attributes](const wchar_t *path) {
    return CreateDirectoryW(path, attributes) != 0;
  });
}

// The copy renamed in the install folder to a name no install uses, so that
// its deletion at the restart cannot meet a later install's copy.
bool RenameInPlace(const wchar_t *copy, const wchar_t *installFolder,
                   wchar_t (&renamed)[MAX_PATH]) {
  return MakeUniqueName(renamed, installFolder, L"VocaroInstaller-%08lX.removed",
                        [copy](const wchar_t *path) { return MoveFileExW(copy, path, 0) != 0; });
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
      // The copy stays in the install folder until the restart, under a name
      // of its own, and the folder with it: the folder's deletion at the
      // restart removes it only when it is empty, so a later install stays.
      wchar_t renamed[MAX_PATH];
      if (RenameInPlace(copy, layout.installFolder, renamed)) {
        if (MarkForDeletionAtRestart(renamed)) result.pendingFile = renamed;
        wchar_t installFolder[MAX_PATH];
        lstrcpynW(installFolder, layout.installFolder, MAX_PATH);
        PathRemoveBackslashW(installFolder);
        if (MarkForDeletionAtRestart(installFolder)) result.pendingFolder = installFolder;
        result.restartNeeded = true;
      } else {
        result.leftFile = copy;
      }
    }
  }
  LeaveFolder(layout.installFolder);
  RemoveDirectoryW(layout.installFolder);
  return result;
}
