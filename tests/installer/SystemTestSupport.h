// tests/installer/SystemTestSupport.h
// Small fixtures of the installer system tests: a status log that records,
// a scratch folder, a folder's entries, the paths of the build's package
// files, a closer of this process's dialog boxes and a reader of its debugger
// output. Files, folders, resources and polling come from tests/support.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "core/KernelHandle.h"
#include "installer/system/StatusLog.h"

// Records every appended text and counts the pumps.
class RecordingLog : public InstallerLog {
 public:
  void AppendLog(const wchar_t *text) override { lines.push_back(text); }
  void PumpMessages() override { ++pumps; }
  std::vector<std::wstring> lines;
  int pumps = 0;
};

// The folder "vocaro-systest-<name>" under the prefix's temp folder, made
// fresh (what an earlier run left is deleted first) and deleted with its files.
class ScratchFolder {
 public:
  explicit ScratchFolder(const wchar_t *name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;
  std::wstring Path(const wchar_t *name) const { return path + L"\\" + name; }
  std::wstring path;
};

// The names of the files and folders directly in folder, sorted.
std::vector<std::wstring> FolderEntries(const std::wstring &folder);

// A file of the build's package stage (the files the libraries were made of).
std::wstring StagedFile(const wchar_t *name);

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
  KernelHandle thread_;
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
  KernelHandle mapping_, bufferReady_, dataReady_;
  void *view_ = nullptr;
};
