// installer/files/TemporaryFolder.cpp
#include "installer/files/TemporaryFolder.h"

#include "core/FileSearch.h"
#include "core/Paths.h"
#include "core/WideFormat.h"
#include "installer/files/OwnerOnlySecurity.h"
#include "installer/system/SystemFolders.h"

namespace {

constexpr unsigned kNameAttempts = 100;

bool IsFolder(const wchar_t *path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opens the folder just made as itself (a reparse point there is opened, not
// followed), shared for reading and writing only: while the handle is held
// nobody can rename or delete the folder, so its path keeps leading to it.
// It asks no delete access itself, so that the folder can still be listed:
// FindFirstFileW opens it without delete sharing. Null when it cannot be
// opened or is no plain folder: what was made has been replaced.
KernelHandle OpenMadeFolder(const wchar_t *path) {
  KernelHandle folder(CreateFileW(
      path, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!folder.Valid() || !GetFileInformationByHandle(folder.Get(), &info) ||
      !IsPlainFolder(info.dwFileAttributes))
    return KernelHandle();
  return folder;
}

}  // namespace

bool TemporaryParent(wchar_t (&parent)[MAX_PATH]) {
  // GetTempPathW does not check that the folder it names exists.
  const DWORD length = GetTempPathW(MAX_PATH, parent);
  if (length > 0 && length < MAX_PATH && IsFolder(parent)) return true;
  wchar_t windows[MAX_PATH];
  return GetWindowsFolder(windows) && JoinPath(parent, windows, L"Temp");
}

bool IsPlainFolder(DWORD attributes) {
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
         FILE_ATTRIBUTE_DIRECTORY;
}

EntryRemoval RemovalOf(DWORD attributes) {
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return folder ? EntryRemoval::RemoveLink : EntryRemoval::DeleteFile;
  return folder ? EntryRemoval::Leave : EntryRemoval::DeleteFile;
}

void RemoveFolderEntries(const wchar_t *folder) {
  wchar_t pattern[MAX_PATH];
  if (!JoinPath(pattern, folder, L"*")) return;
  WIN32_FIND_DATAW found;
  FileSearch search(FindFirstFileW(pattern, &found));
  for (bool more = search.Valid(); more; more = FindNextFileW(search.Get(), &found) != FALSE) {
    wchar_t entry[MAX_PATH];
    if (!JoinPath(entry, folder, found.cFileName)) continue;
    switch (RemovalOf(found.dwFileAttributes)) {  // "." and ".." are plain folders
      case EntryRemoval::DeleteFile:
        DeleteFileW(entry);
        break;
      case EntryRemoval::RemoveLink:
        RemoveDirectoryW(entry);
        break;
      case EntryRemoval::Leave:
        break;
    }
  }
}

bool TemporaryFolder::Create(const wchar_t *parent, CreateFolderFunction createFolder) {
  Remove();
  wchar_t temporary[MAX_PATH];
  const wchar_t *base = parent;
  if (!base) {
    if (!TemporaryParent(temporary)) return false;
    base = temporary;
  }

  OwnerOnlySecurity security;
  if (!security.Build()) return false;

  // CreateDirectoryW fails for a name that exists: a folder it makes is new.
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    wchar_t name[16];
    FormatWide(name, 16, L"Vocaro%08lX", static_cast<unsigned long>(seed + attempt));
    wchar_t path[MAX_PATH];
    if (!JoinPath(path, base, name)) return false;
    if (createFolder(path, security.Attributes())) {
      held_ = OpenMadeFolder(path);
      if (!held_.Valid()) return false;
      lstrcpynW(path_, path, MAX_PATH);
      return true;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

void TemporaryFolder::Remove() {
  if (!Valid()) return;
  // Held, the folder cannot have been renamed: its path still leads to it.
  RemoveFolderEntries(path_);
  // Windows 2000 and XP delete a folder only by name, and not while it is
  // held without delete sharing. Whatever takes its empty place in between
  // is at worst an empty folder or a link, which RemoveDirectoryW takes
  // itself, never what a link points at.
  held_.Reset();
  RemoveDirectoryW(path_);
  path_[0] = 0;
}
