// installer/TemporaryFolder.cpp
#include "installer/TemporaryFolder.h"

#include <cwchar>

#include "core/FileSearch.h"
#include "core/Paths.h"
#include "core/WideFormat.h"
#include "installer/OwnerOnlySecurity.h"

namespace {

// Claims a folder by creating it, moving to the next number while names are taken, up to this many
// tries. A non-empty path_ is the only record that a folder is held: Create sets it on success,
// and Remove clears it and does nothing without it.
constexpr unsigned kNameAttempts = 100;

}  // namespace

bool TemporaryFolder::Create(const wchar_t *parent) {
  Remove();
  wchar_t temporary[MAX_PATH];
  const wchar_t *base = parent;
  if (!base) {
    DWORD length = GetTempPathW(MAX_PATH, temporary);
    if (length == 0 || length >= MAX_PATH) return false;
    base = temporary;
  }

  OwnerOnlySecurity security;
  if (!security.Build()) return false;

  // CreateDirectoryW fails for a name that exists: a folder it makes is new.
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
    wchar_t name[16];
    // Six letters, eight hex digits and the terminator take 15 of the 16 characters.
    FormatWide(name, 16, L"Vocaro%08lX", static_cast<unsigned long>(seed + attempt));
    wchar_t path[MAX_PATH];
    if (!JoinPath(path, base, name)) return false;
    if (CreateDirectoryW(path, security.Attributes())) {
      wcsncpy(path_, path, MAX_PATH - 1);
      path_[MAX_PATH - 1] = 0;
      return true;
    }
    // Only a taken name is worth another try; other errors, such as a missing parent, would repeat
    // for each name.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

void TemporaryFolder::Remove() {
  if (!Valid()) return;
  wchar_t pattern[MAX_PATH];
  if (JoinPath(pattern, path_, L"*")) {
    WIN32_FIND_DATAW found;
    FileSearch search(FindFirstFileW(pattern, &found));
    for (bool more = search.Valid(); more; more = FindNextFileW(search.Get(), &found) != FALSE) {
      // Skips "." and ".." along with real subfolders. A subfolder left behind makes
      // RemoveDirectoryW fail, yet path_ is still cleared.
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      wchar_t file[MAX_PATH];
      if (JoinPath(file, path_, found.cFileName)) DeleteFileW(file);
    }
  }
  RemoveDirectoryW(path_);
  path_[0] = 0;
}
