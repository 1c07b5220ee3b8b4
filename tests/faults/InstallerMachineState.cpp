// tests/faults/InstallerMachineState.cpp
#include "InstallerMachineState.h"

#include <initializer_list>
#include "InfStore.h"
#include "InstallState.h"

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kCurrentVersion[] = L"Software\\Microsoft\\Windows\\CurrentVersion";
const wchar_t kProgramFilesValue[] = L"ProgramFilesDir";

std::wstring Printable(const std::string &bytes) {
  std::wstring text;
  for (size_t i = 0; i < bytes.size() && i < 24; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    text += (c >= 32 && c < 127) ? static_cast<wchar_t>(c) : L'.';
  }
  return text + L" (" + std::to_wstring(bytes.size()) + L" bytes)";
}

template <typename Value, typename Show>
void Compare(const wchar_t *what, const std::map<std::wstring, Value> &expected,
             const std::map<std::wstring, Value> &actual, Show show, std::wstring &out) {
  for (const auto &item : expected) {
    auto found = actual.find(item.first);
    if (found == actual.end())
      out += std::wstring(what) + L" " + item.first + L": missing, was " + show(item.second) + L"\n";
    else if (found->second != item.second)
      out += std::wstring(what) + L" " + item.first + L": " + show(found->second) + L", expected " +
             show(item.second) + L"\n";
  }
  for (const auto &item : actual)
    if (expected.find(item.first) == expected.end())
      out += std::wstring(what) + L" " + item.first + L": new, " + show(item.second) + L"\n";
}

}  // namespace

std::string ReadFileBytes(const std::wstring &path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

std::map<std::wstring, std::string> FolderFiles(const std::wstring &folder) {
  std::map<std::wstring, std::string> files;
  std::wstring base = folder;
  if (!base.empty() && base.back() != L'\\') base += L'\\';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((base + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files[found.cFileName] = ReadFileBytes(base + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

MachineState ReadMachineState(const std::wstring &installFolder) {
  MachineState state;
  DWORD attributes = GetFileAttributesW(installFolder.c_str());
  state.folderExists = attributes != INVALID_FILE_ATTRIBUTES &&
                       (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (state.folderExists) state.files = FolderFiles(installFolder);

  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    state.runKey = true;
    for (DWORD index = 0;; ++index) {
      wchar_t name[256];
      DWORD nameLength = 256;
      wchar_t data[1024] = {};
      DWORD type = 0, bytes = sizeof data - sizeof(wchar_t);
      if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                        reinterpret_cast<BYTE *>(data), &bytes) != ERROR_SUCCESS)
        break;
      state.run[name] = std::to_wstring(type) + L":" + data;
    }
    RegCloseKey(key);
  }

  std::wstring store = StorePath(L"");
  for (const wchar_t *pattern : {L"oem*.*", L"Vocaro_Vista7.*", L"QX4410_2000XP.*"}) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((store + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        state.store[found.cFileName] = ReadFileBytes(store + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  return state;
}

std::wstring Differences(const MachineState &expected, const MachineState &actual) {
  std::wstring out;
  if (expected.folderExists != actual.folderExists)
    out += std::wstring(L"install folder ") + (actual.folderExists ? L"made" : L"gone") + L"\n";
  Compare(L"file", expected.files, actual.files, Printable, out);
  if (expected.runKey != actual.runKey)
    out += std::wstring(L"Run key ") + (actual.runKey ? L"made" : L"gone") + L"\n";
  Compare(L"Run value", expected.run, actual.run, [](const std::wstring &v) { return v; }, out);
  Compare(L"INF store", expected.store, actual.store, Printable, out);
  return out;
}

std::string PackageBytes(const wchar_t *library, int id) {
  std::vector<unsigned char> bytes = PackageResource(library, id);
  return std::string(bytes.begin(), bytes.end());
}

ProgramFilesOverride::ProgramFilesOverride(const std::wstring &folder) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCurrentVersion, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, kProgramFilesValue, nullptr, &type_, nullptr, &bytes) ==
      ERROR_SUCCESS) {
    old_.resize(bytes);
    had_ = RegQueryValueExW(key, kProgramFilesValue, nullptr, &type_,
                            old_.empty() ? nullptr : old_.data(), &bytes) == ERROR_SUCCESS;
    old_.resize(bytes);
  }
  set_ = had_ && RegSetValueExW(key, kProgramFilesValue, 0, REG_SZ,
                                reinterpret_cast<const BYTE *>(folder.c_str()),
                                static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) ==
                     ERROR_SUCCESS;
  RegCloseKey(key);
}

ProgramFilesOverride::~ProgramFilesOverride() {
  if (!had_) return;
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCurrentVersion, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, kProgramFilesValue, 0, type_, old_.empty() ? nullptr : old_.data(),
                 static_cast<DWORD>(old_.size()));
  RegCloseKey(key);
}

std::wstring FolderOfLength(const std::wstring &base, size_t length, bool make) {
  std::wstring path = base;
  if (make) CreateDirectoryW(path.c_str(), nullptr);
  if (path.size() + 2 > length) return L"";
  // Components of at most 100 characters; the last one takes what is left.
  char letter = 'a';
  while (path.size() < length) {
    size_t left = length - path.size() - 1;  // after the backslash
    size_t part = left > 100 ? 100 : left;
    if (left > 100 && left - part < 2) part = left - 2;  // leave room for one more
    path += L'\\';
    path += std::wstring(part, static_cast<wchar_t>(letter++));
    if (make) CreateDirectoryW(path.c_str(), nullptr);
  }
  return path;
}

void RemoveTree(const std::wstring &folder) {
  if (folder.empty()) return;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring path = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

RunFolder::RunFolder(const std::wstring &path) : path_(path) {
  RemoveTree(path_);
  CreateDirectoryW(path_.c_str(), nullptr);
}

RunFolder::~RunFolder() { RemoveTree(path_); }

bool RunFolder::CopyFromTests(const std::wstring &relative, const std::wstring &name) {
  return CopyFileW((TestFolder() + L"\\" + relative).c_str(), (path_ + L"\\" + name).c_str(),
                   FALSE) != 0;
}

std::wstring TestFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return L"";
  std::wstring text(path);
  return text.substr(0, text.find_last_of(L'\\'));
}
