// tests/installer/InfStore.cpp
#include "InfStore.h"

#include <cstdio>
#include <cstring>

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

bool WriteFileBytes(const std::wstring &path, const std::string &bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

bool FileExists(const std::wstring &path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {
std::wstring PnfOf(const std::wstring &infPath) {
  return infPath.substr(0, infPath.size() - 3) + L"PNF";
}
}  // namespace

InfStoreFixture::~InfStoreFixture() {
  for (const std::wstring &name : names_) {
    std::wstring path = StorePath(name);
    DeleteFileW(path.c_str());
    std::wstring pnf = PnfOf(path);
    DeleteFileW(pnf.c_str());
    RemoveDirectoryW(pnf.c_str());
  }
}

void InfStoreFixture::Add(const std::wstring &fileName, const std::string &text, bool withPnf) {
  names_.push_back(fileName);
  std::wstring path = StorePath(fileName);
  WriteFileBytes(path, text);
  if (withPnf) WriteFileBytes(PnfOf(path), "PNF");
}

void RemoveStoreInfsMentioning(const char *word) {
  std::wstring pattern = StorePath(L"oem*.inf");
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> doomed;
  do {
    std::wstring path = StorePath(found.cFileName);
    FILE *file = _wfopen(path.c_str(), L"rb");
    if (!file) continue;
    char text[4096] = {};
    size_t n = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[n] = 0;
    for (char *c = text; *c; ++c) *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));
    if (strstr(text, word)) doomed.push_back(path);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  for (const std::wstring &path : doomed) {
    DeleteFileW(path.c_str());
    DeleteFileW(PnfOf(path).c_str());
  }
}
