// tests/installer/InstallerRun.h
// The real VocaroInstaller.exe of the release folder (what ships), copied
// into a folder of the prefix and driven from the test: its dialog found by
// caption, its controls by id, its message boxes found, read and closed.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "tests/support/Process.h"

// Where the whole-program tests take the installer and its three resource
// libraries from: the one place that names that folder, the build's release
// folder.
std::wstring ShippedFolder();
// The next release's folder, of a later version, which the build makes for
// the upgrade tests (tests/installer/NextRelease.cmake).
std::wstring NextReleaseFolder();
// ShippedFolder() + "\\" + name.
std::wstring ShippedFile(const wchar_t *name);
// The installer and its three resource libraries, by file name.
const std::vector<std::wstring> &InstallerFiles();

// The log and the bar as seen at one moment.
struct InstallerSnapshot {
  int position;
  std::wstring log;
};

class InstallerRun {
 public:
  // What the run puts into its folder before it starts the installer there.
  enum Files {
    WithLibraries,  // the installer and its three libraries
    InstallerOnly,  // the installer alone
    AlreadyThere,   // nothing: the folder holds them (read-only media)
  };
  // Copies the files from ShippedFolder() into folder and starts the
  // installer there, with the arguments after its quoted path.
  explicit InstallerRun(const std::wstring &folder, Files files = WithLibraries,
                        const std::wstring &arguments = L"");
  // Closes what the installer still shows, ends it if it runs, and removes
  // the copied files and a folder it made.
  ~InstallerRun();
  InstallerRun(const InstallerRun &) = delete;
  InstallerRun &operator=(const InstallerRun &) = delete;

  bool Started() const { return process_.Held(); }
  const std::wstring &Folder() const { return folder_; }

  // The dialog, once it is shown; null when it did not come within ms.
  HWND WaitDialog(DWORD ms = 20000);
  // A control of the dialog by id; null before the dialog is shown.
  HWND Control(int id) const;
  // The window that has the keyboard focus in the dialog's thread, and the
  // one that shows a caret there (null when none).
  HWND Focus() const;
  HWND CaretWindow() const;
  std::wstring Log() const;
  int Progress() const;
  std::wstring ButtonText() const;
  bool ButtonEnabled() const;
  std::wstring GroupText() const;

  // Polls until the action button is enabled, noting each new bar position
  // with the log of that moment.
  bool WaitReady(std::vector<InstallerSnapshot> &seen, DWORD ms = 20000);
  // Clicks the action button (BM_CLICK).
  void Click();
  // Ends the dialog as the close box does (IDCANCEL).
  void Close();
  // Waits for a message box captioned "VocaroInstaller"; notes its text, the
  // bar's position and the log while it shows, then closes it with OK.
  struct Box {
    std::wstring text;
    int position = -1;
    std::wstring log;
  };
  bool WaitMessageBox(Box &box, DWORD ms = 60000);
  // Waits until the installer has ended.
  bool WaitExit(DWORD ms = 20000);
  // Its exit code once it has ended; STILL_ACTIVE before.
  DWORD ExitCode() const { return process_.ExitCode(); }

 private:
  std::wstring folder_;
  bool ownsFolder_ = false;
  std::vector<std::wstring> copied_;
  testsupport::Process process_;
  HWND dialog_ = nullptr;
};
