// tests/installer/SystemTestSupport.cpp
#include "SystemTestSupport.h"

#include <algorithm>
#include <cstring>
#include "tests/support/FolderTree.h"
#include "tests/support/TopLevelWindows.h"

// Supports the installer tests with scratch folders, sorted listings and stage paths, and watches
// the debugger output and dialog boxes of the test process. The debugger capture opens its named
// objects once and then takes one text per round, Arm before the traced call and Take after it.
// The dialog closer works on a thread of its own and shares a stop flag and a counter with its
// owner.
ScratchFolder::ScratchFolder(const wchar_t *name) {
  wchar_t temp[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, temp);
  // GetTempPathW returns the needed size when the buffer is too small, so n is a text length only
  // below MAX_PATH.
  path = std::wstring(temp, n < MAX_PATH ? n : 0) + L"vocaro-systest-" + name;
  testsupport::DeleteTree(path);
  CreateDirectoryW(path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { testsupport::DeleteTree(path); }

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
  // The search returns names in the file system's order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::wstring StagedFile(const wchar_t *name) {
  // The stage is a folder of the Linux build tree, which Wine shows on Z:.
  std::string unix = VOCARO_PACKAGE_STAGE;
  std::wstring path = L"Z:";
  for (char c : unix) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return path + L"\\" + name;
}

DebugOutputCapture::DebugOutputCapture()
    : mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096,
                                  L"DBWIN_BUFFER")),
      bufferReady_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY")),
      dataReady_(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY")) {
  // If one of the objects is missing, view_ stays null, Ready gives false and Take returns
  // "(nothing)" without waiting.
  if (mapping_ && bufferReady_ && dataReady_)
    view_ = MapViewOfFile(mapping_.Get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 4096);
}

DebugOutputCapture::~DebugOutputCapture() {
  if (view_) UnmapViewOfFile(view_);
}

void DebugOutputCapture::Arm() {
  // Drops an old signal before a writer is let in; in the reverse order the reset could wipe out
  // the signal of the new text.
  ResetEvent(dataReady_.Get());
  SetEvent(bufferReady_.Get());
}

std::string DebugOutputCapture::Take() {
  if (!view_ || WaitForSingleObject(dataReady_.Get(), 2000) != WAIT_OBJECT_0) return "(nothing)";
  // The buffer starts with the writer's process id, and the text follows it.
  const char *text = static_cast<const char *>(view_) + sizeof(DWORD);
  return std::string(text, strnlen(text, 4096 - sizeof(DWORD)));
}

DialogCloser::DialogCloser() : thread_(CreateThread(nullptr, 0, Run, this, 0, nullptr)) {}

DialogCloser::~DialogCloser() {
  InterlockedExchange(&stop_, 1);
  // The thread uses this object, so it has to end before the members go.
  if (thread_) WaitForSingleObject(thread_.Get(), 5000);
}

DWORD WINAPI DialogCloser::Run(void *context) {
  auto *self = static_cast<DialogCloser *>(context);
  const testsupport::WindowMatch dialogs = {nullptr, L"#32770", true};
  HWND last = nullptr;
  while (!self->stop_) {
    HWND dialog = testsupport::FindTopLevelWindow(GetCurrentProcessId(), dialogs);
    if (dialog) {
      // A box still open at the next poll has the same handle and is not counted again.
      if (dialog != last) InterlockedIncrement(&self->closed_);
      last = dialog;
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
    Sleep(50);
  }
  return 0;
}
