// tests/installer/DeploymentSupport.h
// What the deployment tests read back: the Programs and Features entry, the
// log file, the deletions waiting for a restart; and the installer run from a
// command line as a deployment tool runs it, watched for any window it shows.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

// The entry's values: texts by name and numbers by name; exists is false
// when the key is missing.
struct UninstallEntryValues {
  bool exists = false;
  std::map<std::wstring, std::wstring> texts;
  std::map<std::wstring, DWORD> numbers;
};
UninstallEntryValues ReadUninstallEntry();
// One line per value that differs from what an install into installFolder
// writes; empty when all are right.
std::wstring EntryDifferences(const UninstallEntryValues &entry, const std::wstring &installFolder);

// The log file decoded from UTF-8, without its header; false when it is
// missing, lacks the byte-order mark or does not start with a header of the
// installer's version, a time, an account and a command line.
bool ReadLog(const std::wstring &path, std::wstring &text);
// Its header alone: the four lines, each ending in "\r\n".
bool ReadLogHeader(const std::wstring &path, std::wstring &header);
// The log a run writes: its status lines as given, then the result lines.
std::wstring ExpectedLog(const std::wstring &statusLines, int exitCode);

// The paths MoveFileEx marked for deletion at the next restart (the ones
// with no new name), in order; and their removal from that list.
std::vector<std::wstring> PendingDeletions();
void ClearPendingDeletions();
// The log lines that name them: "Deleted at the next restart: <path>".
std::wstring PendingLines();

// What an uninstall left of the package, one line each; empty when nothing:
// the install folder, the start entry, the Programs and Features entry, the
// two programs running, and deletions waiting for the restart other than
// exactly the uninstaller's copy moved into a folder of its own under the
// temporary folder and that folder, which the log names. The copy and its
// folder are then deleted (the run has ended) and the list cleared.
std::wstring PackageLeftovers(const std::wstring &log);

// A run of a whole command line (CreateProcessW, as a deployment tool starts
// it; on the desktop given, "station\\desktop", or the test's own): its exit
// code, and whether any window of it became visible meanwhile.
struct WatchedRun {
  bool started = false;
  bool ended = false;
  DWORD exitCode = STILL_ACTIVE;
  bool windowSeen = false;
};
WatchedRun RunWatched(const std::wstring &commandLine, DWORD ms = 120000,
                      const wchar_t *desktop = nullptr);
// The quoted path of the shipped installer copied to folder, then arguments.
std::wstring InstallerCommand(const std::wstring &folder, const std::wstring &arguments);
// A program path and its arguments from a command line of the form
// "\"path\" arguments".
bool SplitCommand(const std::wstring &command, std::wstring &path, std::wstring &arguments);

// The shipped installer and its libraries (or those of another release
// folder) copied into a folder of the test's own, made fresh and removed with
// what it holds when this goes.
class ShippedCopy {
 public:
  explicit ShippedCopy(const std::wstring &folder, const std::wstring &release = L"");
  ~ShippedCopy();
  ShippedCopy(const ShippedCopy &) = delete;
  ShippedCopy &operator=(const ShippedCopy &) = delete;
  bool Placed() const { return placed_; }
  const std::wstring &Folder() const { return folder_; }
  // The quoted installer path of this folder, then arguments.
  std::wstring Command(const std::wstring &arguments) const {
    return InstallerCommand(folder_, arguments);
  }

 private:
  std::wstring folder_;
  bool placed_ = false;
};

// The folder of the deployment tests' logs, and a log's path in it.
extern const wchar_t kLogFolder[];
std::wstring LogPath(const wchar_t *name);
// The text of a log of that folder; a text saying so when it is missing or
// lacks the byte-order mark.
std::wstring LogText(const wchar_t *name);

// A fresh machine with the headsets attached, the log folder made, and
// nothing waiting for a restart; the same again when it goes. `failure` is
// empty when all of it was made, else says what was not.
struct CleanMachine {
  CleanMachine();
  ~CleanMachine();
  std::wstring failure;
};

// Runs command as a deployment tool does, with " /log <log folder>\<logName>"
// added: what differs from an end with exitCode, no window shown, and the log
// holding statusLines and the result lines; one line each, empty when none.
std::wstring QuietRunDifferences(const std::wstring &command, const wchar_t *logName,
                                 DWORD exitCode, const std::wstring &statusLines);

// The status lines of the checks on this system, and of an install's files.
std::wstring CheckLines(bool installed, bool deviceFound);
std::wstring InstallLines();

// What differs, one line each, between what is installed and a complete
// install of the release in that folder: the package files and the installer
// copy (byte for byte), the entry (its DisplayVersion that release's), the
// start entry, the package INF in the store and a tray running from the
// install folder. Empty when it is complete.
std::wstring InstallDifferences(const std::wstring &release);
// The version a release folder's installer records ("1.0.5.305").
std::wstring ReleaseVersion(const std::wstring &release);
// The install folder's files with their last write times, as one text.
std::wstring InstallFolderStamps();
