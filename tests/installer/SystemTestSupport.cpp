// tests/installer/SystemTestSupport.cpp
#include "SystemTestSupport.h"

#include <algorithm>
#include <cstring>

namespace systest {

ScratchFolder::ScratchFolder(const wchar_t *name) {
  wchar_t temp[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, temp);
  path = std::wstring(temp, n) + L"vocaro-systest-" + name;
  DeleteTree(path);
  CreateDirectoryW(path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { DeleteTree(path); }

void DeleteTree(const std::wstring &folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring full = folder + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        DeleteTree(full);
      } else {
        SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

bool FileExists(const std::wstring &path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> FolderEntries(const std::wstring &folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<unsigned char> ReadBytes(const std::wstring &path) {
  std::vector<unsigned char> bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(file, nullptr);
  if (size != INVALID_FILE_SIZE) {
    bytes.resize(size);
    DWORD read = 0;
    if (size && (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size)) bytes.clear();
  }
  CloseHandle(file);
  return bytes;
}

bool WriteBytes(const std::wstring &path, const std::vector<unsigned char> &bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = bytes.empty() ||
            (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
             written == bytes.size());
  CloseHandle(file);
  return ok;
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring full(path, n);
  return full.substr(0, full.find_last_of(L'\\'));
}

std::wstring StagedFile(const wchar_t *name) {
  // The stage is a folder of the Linux build tree, which Wine shows on Z:.
  std::string unix = VOCARO_PACKAGE_STAGE;
  std::wstring path = L"Z:";
  for (char c : unix) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return path + L"\\" + name;
}

std::vector<unsigned char> ResourceBytes(HMODULE library, int id, bool &found) {
  found = false;
  HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(id), L"BIN");
  if (!resource) return {};
  HGLOBAL loaded = LoadResource(library, resource);
  const unsigned char *data = loaded ? static_cast<const unsigned char *>(LockResource(loaded)) : nullptr;
  if (!data) return {};
  found = true;
  return std::vector<unsigned char>(data, data + SizeofResource(library, resource));
}

DebugOutputCapture::DebugOutputCapture() {
  mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, L"DBWIN_BUFFER");
  bufferReady_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
  dataReady_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
  if (mapping_ && bufferReady_ && dataReady_)
    view_ = MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 4096);
}

DebugOutputCapture::~DebugOutputCapture() {
  if (view_) UnmapViewOfFile(view_);
  for (HANDLE h : {mapping_, bufferReady_, dataReady_})
    if (h) CloseHandle(h);
}

void DebugOutputCapture::Arm() {
  ResetEvent(dataReady_);
  SetEvent(bufferReady_);
}

std::string DebugOutputCapture::Take() {
  if (!view_ || WaitForSingleObject(dataReady_, 2000) != WAIT_OBJECT_0) return "(nothing)";
  const char *text = static_cast<const char *>(view_) + sizeof(DWORD);
  return std::string(text, strnlen(text, 4096 - sizeof(DWORD)));
}

namespace {

BOOL CALLBACK FindOwnDialog(HWND window, LPARAM result) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      wcscmp(className, L"#32770") == 0) {
    *reinterpret_cast<HWND *>(result) = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

DialogCloser::DialogCloser() { thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr); }

DialogCloser::~DialogCloser() {
  InterlockedExchange(&stop_, 1);
  if (thread_) {
    WaitForSingleObject(thread_, 5000);
    CloseHandle(thread_);
  }
}

DWORD WINAPI DialogCloser::Run(void *context) {
  auto *self = static_cast<DialogCloser *>(context);
  HWND last = nullptr;
  while (!self->stop_) {
    HWND dialog = nullptr;
    EnumWindows(FindOwnDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog) {
      if (dialog != last) InterlockedIncrement(&self->closed_);
      last = dialog;
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
    Sleep(50);
  }
  return 0;
}

}  // namespace systest
