// tests/installer/InfStore.cpp
#include "InfStore.h"

#include <cstdio>
#include <cstring>
#include "tests/support/FileBytes.h"

// Puts test INFs into the inf folder of the Windows directory and takes them out again. The
// fixture remembers the names it added and deletes those files when it goes, while
// RemoveStoreInfsMentioning finds left-overs by their content.
std::string InfText(const std::string &provider, const std::string &infClass,
                    const std::string &maker) {
  std::string text =
      "[Version]\r\n"
      "Signature=\"$Windows NT$\"\r\n"
      "Class=" + infClass + "\r\n"
      "ClassGUID={4d36e96c-e325-11ce-bfc1-08002be10318}\r\n"
      "Provider=" + provider + "\r\n"
      "DriverVer=01/01/2010,1.0.0.0\r\n";
  if (!maker.empty()) text += "\r\n[Strings]\r\nMaker=\"" + maker + "\"\r\n";
  return text;
}

std::wstring StorePath(const std::wstring &fileName) {
  wchar_t folder[MAX_PATH];
  UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return L"";
  return std::wstring(folder) + L"\\inf\\" + fileName;
}

namespace {
std::wstring PnfOf(const std::wstring &infPath) {
  // Expects a three-letter extension: oem7.inf is cut to "oem7." and becomes oem7.PNF.
  return infPath.substr(0, infPath.size() - 3) + L"PNF";
}
}  // namespace

InfStoreFixture::~InfStoreFixture() {
  for (const std::wstring &name : names_) {
    std::wstring path = StorePath(name);
    DeleteFileW(path.c_str());
    std::wstring pnf = PnfOf(path);
    DeleteFileW(pnf.c_str());
    // DeleteFileW does not remove a folder, so an empty one standing at the PNF's path is taken
    // away here.
    RemoveDirectoryW(pnf.c_str());
  }
}

void InfStoreFixture::Add(const std::wstring &fileName, const std::string &text, bool withPnf) {
  names_.push_back(fileName);
  std::wstring path = StorePath(fileName);
  testsupport::WriteFileText(path, text);
  if (withPnf) testsupport::WriteFileText(PnfOf(path), "PNF");
}

void RemoveStoreInfsMentioning(const char *word) {
  std::wstring pattern = StorePath(L"oem*.inf");
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  // Paths are collected first and deleted after the search is closed, so the folder does not
  // change under the enumeration.
  std::vector<std::wstring> doomed;
  do {
    std::wstring path = StorePath(found.cFileName);
    FILE *file = _wfopen(path.c_str(), L"rb");
    if (!file) continue;
    char text[4096] = {};
    size_t n = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[n] = 0;
    // The text is lowered but the word is not, so callers must pass it in lower case. Only the
    // first 4095 bytes are searched.
    for (char *c = text; *c; ++c) *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));
    if (strstr(text, word)) doomed.push_back(path);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  for (const std::wstring &path : doomed) {
    DeleteFileW(path.c_str());
    DeleteFileW(PnfOf(path).c_str());
  }
}
