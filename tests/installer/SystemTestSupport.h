// tests/installer/SystemTestSupport.h
// Small fixtures of the installer system tests: a status log that records,
// a scratch folder, file contents, and the paths of the build's package files.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "installer/StatusLog.h"

namespace systest {

// Records every appended text and counts the pumps.
class RecordingLog : public InstallerLog {
 public:
  void AppendLog(const wchar_t *text) override { lines.push_back(text); }
  void PumpMessages() override { ++pumps; }
  std::vector<std::wstring> lines;
  int pumps = 0;
};

// A fresh folder under the prefix's temp folder, deleted with its files.
class ScratchFolder {
 public:
  explicit ScratchFolder(const wchar_t *name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;
  std::wstring Path(const wchar_t *name) const { return path + L"\\" + name; }
  std::wstring path;
};

// Deletes a folder tree (files and sub-folders).
void DeleteTree(const std::wstring &folder);

bool FileExists(const std::wstring &path);
// The names of the files and folders directly in folder, sorted.
std::vector<std::wstring> FolderEntries(const std::wstring &folder);
// The file's bytes; empty when it cannot be read (check FileExists first).
std::vector<unsigned char> ReadBytes(const std::wstring &path);
bool WriteBytes(const std::wstring &path, const std::vector<unsigned char> &bytes);

// The folder of the running test program (the build's bin).
std::wstring ProgramFolder();
// A file of the build's package stage (the files the libraries were made of).
std::wstring StagedFile(const wchar_t *name);

// The bytes of resource (type "BIN", id) of a library opened as a data file;
// found is false when it is not there.
std::vector<unsigned char> ResourceBytes(HMODULE library, int id, bool &found);

// While it lives, a thread closes every dialog box (class "#32770") that this
// process shows, and counts them: for calls that may put up a shell error box.
class DialogCloser {
 public:
  DialogCloser();
  ~DialogCloser();
  DialogCloser(const DialogCloser &) = delete;
  DialogCloser &operator=(const DialogCloser &) = delete;
  long Closed() const { return closed_; }

 private:
  static DWORD WINAPI Run(void *self);
  HANDLE thread_ = nullptr;
  volatile LONG stop_ = 0;
  volatile LONG closed_ = 0;
};

// Receives this process's debugger output (OutputDebugString) through the
// system-wide monitor buffer "DBWIN_BUFFER", one text at a time: Arm before
// the call that traces, Take after it.
class DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture &) = delete;
  DebugOutputCapture &operator=(const DebugOutputCapture &) = delete;
  bool Ready() const { return view_ != nullptr; }
  void Arm();
  // The text written since Arm, or "(nothing)" when none came within 2 s.
  std::string Take();

 private:
  HANDLE mapping_ = nullptr, bufferReady_ = nullptr, dataReady_ = nullptr;
  void *view_ = nullptr;
};

// Polls condition every 20 ms until it holds or milliseconds pass.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
}

}  // namespace systest
