// tests/support/ProgramFolder.cpp
#include "tests/support/ProgramFolder.h"

#include <vector>

namespace testsupport {

std::wstring ModuleFileName(HMODULE module) {
  // A name that fills the buffer may be cut off (Windows XP then leaves it
  // without a terminator): try a larger buffer, up to the longest path.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetModuleFileNameW(module, buffer.data(), size);
    if (length == 0) return L"";
    if (length < size) return std::wstring(buffer.data(), length);
  }
  return L"";
}

std::wstring FolderOf(const std::wstring &path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring ThisProgramFolder() { return FolderOf(ModuleFileName()); }

std::wstring BesideThisProgram(const std::wstring &file) {
  const std::wstring folder = ThisProgramFolder();
  return folder.empty() ? folder : folder + L"\\" + file;
}

std::wstring InBuildFolder(const std::wstring &file) {
  const std::wstring build = FolderOf(ThisProgramFolder());
  return build.empty() ? build : build + L"\\" + file;
}

}  // namespace testsupport
