// tests/support/FolderTree.cpp
#include "tests/support/FolderTree.h"

#include <windows.h>

namespace testsupport {

namespace {

// Owner of a FindFirstFileW search.
class FileSearch {
 public:
  FileSearch(const std::wstring &pattern, WIN32_FIND_DATAW &found)
      : handle_(FindFirstFileW(pattern.c_str(), &found)) {}
  ~FileSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FileSearch(const FileSearch &) = delete;
  FileSearch &operator=(const FileSearch &) = delete;
  bool Found() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Next(WIN32_FIND_DATAW &found) { return FindNextFileW(handle_, &found) != 0; }

 private:
  HANDLE handle_;
};

bool IsDotEntry(const wchar_t *name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

void DeleteContents(const std::wstring &folder) {
  WIN32_FIND_DATAW found;
  FileSearch search(folder + L"\\*", found);
  if (!search.Found()) return;
  do {
    if (IsDotEntry(found.cFileName)) continue;
    const std::wstring path = folder + L"\\" + found.cFileName;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      DeleteFileW(path.c_str());
      continue;
    }
    // A junction's target belongs to someone else: remove only the link.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) DeleteContents(path);
    RemoveDirectoryW(path.c_str());
  } while (search.Next(found));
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
