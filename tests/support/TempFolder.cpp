// tests/support/TempFolder.cpp
#include "tests/support/TempFolder.h"

#include <windows.h>
#include "tests/support/FolderTree.h"

namespace testsupport {

// Finds a free folder name by trying to create each candidate, so no gap lies between testing a
// name and taking it. TempFolder's destructor deletes the tree made here.
std::wstring MakeTempFolder(const wchar_t *tag) {
  wchar_t temp[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  if (length == 0 || length >= MAX_PATH) return L"";
  std::wstring base(temp, length);
  if (base.back() != L'\\') base += L'\\';
  base += tag;
  base += L"-" + std::to_wstring(GetCurrentProcessId()) + L"-";
  for (unsigned n = 0; n < 10000; ++n) {
    const std::wstring folder = base + std::to_wstring(n);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    // Only a taken name is worth another number; other errors end the search.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
  return L"";
}

TempFolder::~TempFolder() {
  if (!path_.empty()) DeleteTree(path_);
}

}  // namespace testsupport
