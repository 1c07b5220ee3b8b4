// tests/support/FolderTree.cpp
#include "tests/support/FolderTree.h"

#include <windows.h>
#include "core/FileSearch.h"

namespace testsupport {

namespace {

// Empties a folder depth first and then removes it, because RemoveDirectoryW takes only an empty
// one. DeleteTree checks the path and handles the top folder, while DeleteContents recurses
// through what is inside. Single failures are not reported on the way; a last look at the path
// decides the result.
bool IsDotEntry(const wchar_t *name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

void DeleteContents(const std::wstring &folder) {
  WIN32_FIND_DATAW found;
  FileSearch search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search) return;
  do {
    // Without this the ".." entry would lead the recursion up into the parent folder.
    if (IsDotEntry(found.cFileName)) continue;
    const std::wstring path = folder + L"\\" + found.cFileName;
    // DeleteFileW refuses a read-only file. The tests below still use the attributes the search
    // returned, which this call does not change.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      DeleteFileW(path.c_str());
      continue;
    }
    // A junction's target belongs to someone else: remove only the link.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) DeleteContents(path);
    RemoveDirectoryW(path.c_str());
  } while (FindNextFileW(search.Get(), &found));
}

}  // namespace

bool DeleteTree(const std::wstring &folder) {
  if (folder.empty()) return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) DeleteContents(folder);
  RemoveDirectoryW(folder.c_str());
  return GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace testsupport
