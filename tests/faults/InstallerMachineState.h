// tests/faults/InstallerMachineState.h
// What the installer can change on the machine, read whole so that a test can
// say exactly what a failed or interrupted run left: the files of the install
// folder, the values of the Run key and the package's files in the INF store.
// Also the seams the fault tests need: another Program Files folder, folders
// of an exact path length, and a folder of the test's own that goes with it.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

struct MachineState {
  bool folderExists = false;
  std::map<std::wstring, std::string> files;   // install folder: name -> bytes
  bool runKey = false;
  std::map<std::wstring, std::wstring> run;    // Run key: value name -> data
  std::map<std::wstring, std::string> store;   // INF store: oem*, Vocaro_Vista7.*, QX4410_2000XP.*
};

MachineState ReadMachineState(const std::wstring &installFolder);
// One line per difference; empty when the two are the same.
std::wstring Differences(const MachineState &expected, const MachineState &actual);

// The files (not folders) directly in folder, by name, with their bytes.
std::map<std::wstring, std::string> FolderFiles(const std::wstring &folder);
// The package resource id's bytes as a text of bytes (PackageResource).
std::string PackageBytes(const wchar_t *library, int id);

// Points the machine's Program Files folder (ProgramFilesDir under
// HKLM\Software\Microsoft\Windows\CurrentVersion, where the shell reads it)
// elsewhere, and puts the old value back when it goes.
class ProgramFilesOverride {
 public:
  explicit ProgramFilesOverride(const std::wstring &folder);
  ~ProgramFilesOverride();
  ProgramFilesOverride(const ProgramFilesOverride &) = delete;
  ProgramFilesOverride &operator=(const ProgramFilesOverride &) = delete;
  bool Set() const { return set_; }

 private:
  bool had_ = false;
  DWORD type_ = REG_SZ;
  std::vector<BYTE> old_;
  bool set_ = false;
};

// A folder path of exactly length characters under base, made of nested
// folders; made on the disk when make is true. Empty when base is too long.
std::wstring FolderOfLength(const std::wstring &base, size_t length, bool make);

// A folder for one installer run with files of the test in it, at a fixed
// path: made fresh, and removed with everything in it when it goes (after the
// run that used it).
class RunFolder {
 public:
  explicit RunFolder(const std::wstring &path);
  ~RunFolder();
  RunFolder(const RunFolder &) = delete;
  RunFolder &operator=(const RunFolder &) = delete;
  const std::wstring &Path() const { return path_; }
  // Copies a file beside this test program into the folder under name.
  bool CopyFromTests(const std::wstring &relative, const std::wstring &name);

 private:
  std::wstring path_;
};
