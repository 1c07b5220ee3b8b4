// The real installer in the runs a deployment meets besides the first day, on
// Windows 7: /norestart with each action; a log that cannot be written (1622,
// nothing changed), one whose folder is missing, the log's header; a tray
// that cannot start in a quiet install (no box, 1603 at once, the error and
// the step in the log); a window station nobody sees (no window, no question,
// no tray); an uninstall with two trays running, one with a file held open or
// the install folder in use by another program (3010, the log lists what
// waits, a restart deletes it), and one whose start entry is gone already.
// And the shell start without its error box, from a thread of the test.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "DeploymentSupport.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "Probe.h"
#include "SystemTestSupport.h"
#include "WideText.h"
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/DeploymentSteps.h"
#include "installer/deployment/RunContext.h"
#include "installer/files/PackageLayout.h"
#include "installer/files/ProgramFilesRemoval.h"
#include "installer/files/StartupEntry.h"
#include "installer/InstallerDialog.h"
#include "core/KernelHandle.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TopLevelWindows.h"
#include "tests/support/VersionRecord.h"

using testsupport::FileExists;
using testsupport::ProcessIdsNamed;
using testsupport::WaitFor;

namespace {

// A quiet run has no reason to take longer than its own timers and the waits
// of its steps; a slow machine gets five seconds more. A run that waits on a
// box nobody sees never ends and is ended at this deadline.
constexpr DWORD kQuietRunDeadlineMs = kRunTimersMs + 2 * kProgramStopWaitMs + 5000;

const wchar_t kRunFolder[] = L"C:\\vocaro-deploy";
const wchar_t kUninstallLines[] = L"Installing .... \r\n";
const wchar_t kSecondTrayFolder[] = L"C:\\vocaro-second";

// A desktop of a window station that is not the interactive one; Wine makes
// it for the program started on it, without WSF_VISIBLE.
const wchar_t kHiddenDesktop[] = L"AccHidden\\Default";

std::wstring EnvironmentText(const wchar_t *name) {
  wchar_t text[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(name, text, MAX_PATH);
  return n > 0 && n < MAX_PATH ? text : L"";
}

std::wstring InstallFolderPath() { return InstallFolder().substr(0, InstallFolder().size() - 1); }

// A clean machine, and the shipped installer copied to the run folder.
struct ShippedOnCleanMachine {
  CleanMachine machine;
  ShippedCopy copy{kRunFolder};
  ShippedOnCleanMachine() {
    REQUIRE(machine.failure == L"");
    REQUIRE(copy.Placed());
  }
};

// A quiet install with the shipped installer; true when it gave 0.
bool InstallQuietly() {
  ShippedCopy copy(kRunFolder);
  const WatchedRun run = RunWatched(copy.Command(L"/install /quiet"));
  return run.ended && run.exitCode == 0;
}

// The entry's QuietUninstallString run with a log of that name.
WatchedRun UninstallQuietly(const wchar_t *logName) {
  const UninstallEntryValues entry = ReadUninstallEntry();
  auto quiet = entry.texts.find(L"QuietUninstallString");
  if (quiet == entry.texts.end()) return WatchedRun();
  return RunWatched(quiet->second + L" /log " + LogPath(logName), kQuietRunDeadlineMs * 2);
}

// The usage after what was wrong, as the log and the box give it.
std::wstring UsageAfter(const std::wstring &error) {
  return error.empty() ? kInstallerUsage : error + L"\r\n" + kInstallerUsage;
}

// Runs the restart's file operations as Windows does at boot.
bool RestartWindows() {
  wchar_t line[] = L"wineboot.exe -r";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  const KernelHandle process(info.hProcess);
  const KernelHandle thread(info.hThread);
  return WaitForSingleObject(process.Get(), 60000) == WAIT_OBJECT_0;
}

BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD found, LONG_PTR param) {
  *reinterpret_cast<WORD *>(param) = found;
  return FALSE;
}

// The language of resource (type, id) in the library, as the build wrote it.
WORD ResourceLanguage(HMODULE library, const wchar_t *type, int id) {
  WORD language = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  EnumResourceLanguagesW(library, type, MAKEINTRESOURCEW(id), FirstLanguage,
                         reinterpret_cast<LONG_PTR>(&language));
  return language;
}

// Replaces package file `id` of a resource library by these bytes: the
// library's "BIN" resources written again, that one with the bytes. What
// failed, with its error code; empty when done.
std::wstring ReplacePackageFile(const std::wstring &library, int id, const std::string &bytes) {
  auto failed = [](const wchar_t *what) {
    return std::wstring(what) + L": error " + std::to_wstring(GetLastError());
  };
  std::vector<std::string> files;
  WORD language;
  {
    const HMODULE module = LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return failed(L"LoadLibraryExW");
    language = ResourceLanguage(module, L"BIN", id);
    for (int file = PKG_FIRST; file <= PKG_LAST_VISTA7; ++file) {
      HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(file), L"BIN");
      if (!resource) return failed(L"FindResourceW");
      const DWORD size = SizeofResource(module, resource);
      HGLOBAL loaded = LoadResource(module, resource);
      const char *data = loaded ? static_cast<const char *>(LockResource(loaded)) : nullptr;
      if (size > 0 && !data) return failed(L"LockResource");
      files.push_back(file == id ? bytes : std::string(data ? data : "", size));
    }
    FreeLibrary(module);
  }
  HANDLE update = BeginUpdateResourceW(library.c_str(), TRUE);
  if (!update) return failed(L"BeginUpdateResourceW");
  for (int file = PKG_FIRST; file <= PKG_LAST_VISTA7; ++file) {
    // Wine's UpdateResourceW takes no empty resource: the empty catalog
    // becomes one blank, which the driver install accepts alike.
    std::string &data = files[static_cast<size_t>(file - PKG_FIRST)];
    if (data.empty()) data = " ";
    if (!UpdateResourceW(update, L"BIN", MAKEINTRESOURCEW(file), language, &data[0],
                         static_cast<DWORD>(data.size()))) {
      const std::wstring error = failed(L"UpdateResourceW");
      EndUpdateResourceW(update, TRUE);
      return error;
    }
  }
  return EndUpdateResourceW(update, FALSE) ? L"" : failed(L"EndUpdateResourceW");
}

// A status log that keeps what the steps append.
struct RecordedLog : InstallerLog {
  std::wstring text;
  void AppendLog(const wchar_t *line) override { text += line; }
  void PumpMessages() override {}
};

// A start of the certificate tool without the shell's box, on a thread.
struct ToolStart {
  std::wstring file;
  RecordedLog log;
  bool started = true;
};

DWORD WINAPI StartTool(void *param) {
  ToolStart &start = *static_cast<ToolStart *>(param);
  start.started = StartToolWithoutUi(start.log, start.file.c_str(), L"/x");
  return 0;
}

}  // namespace

TEST_CASE("/norestart with each action: accepted, and nothing restarts") {
  const ShippedOnCleanMachine fixture;
  const ShippedCopy &copy = fixture.copy;
  struct Case {
    const wchar_t *arguments;
    DWORD code;
    bool installed;  // afterwards
  };
  const Case cases[] = {
      {L"/install /quiet /norestart", 0, true},
      {L"/NORESTART /install /quiet", 0, true},
      {L"/uninstall /norestart /quiet", 0, false},
      {L"/uninstall /quiet -norestart", 1605, false},
      {L"/? /quiet /norestart", 0, false},
  };
  for (const Case &c : cases) {
    CAPTURE(std::wstring(c.arguments));
    const WatchedRun run = RunWatched(copy.Command(c.arguments));
    REQUIRE(run.ended);
    CHECK(run.exitCode == c.code);
    CHECK_FALSE(run.windowSeen);
    CHECK(ReadUninstallEntry().exists == c.installed);
    ClearPendingDeletions();
  }
  // The interactive installer takes it too.
  InstallerRun run(kRunFolder, InstallerRun::AlreadyThere, L"/norestart");
  std::vector<InstallerSnapshot> seen;
  REQUIRE(run.WaitReady(seen));
  CHECK(run.ButtonText() == L"Install");
  run.Close();
  REQUIRE(run.WaitExit());
  CHECK(run.ExitCode() == 1602);
}

TEST_CASE("a log that cannot be written: 1622 and nothing changed; a missing folder is made") {
  const ShippedOnCleanMachine fixture;
  const ShippedCopy &copy = fixture.copy;
  // A log file on read-only media, placed there through the stage the
  // wrapper mounts read-only; and one in the log folder that the test holds.
  const std::wstring media = EnvironmentText(L"VOCARO_MEDIA");
  const std::wstring stage = EnvironmentText(L"VOCARO_MEDIA_STAGE");
  REQUIRE(!media.empty());
  const std::string older = "the log of an earlier run\r\n";
  enum Holder { HeldOpen, ReadOnlyMedia };
  struct Case {
    const wchar_t *arguments;  // the log's path follows
    Holder holder;
    bool quiet;
    DWORD code;
  };
  const Case cases[] = {
      {L"/install /quiet /log", HeldOpen, true, 1622},
      {L"/install /quiet /log", ReadOnlyMedia, true, 1622},
      {L"/uninstall /quiet /log", HeldOpen, true, 1622},
      {L"/install /log", HeldOpen, false, 1622},
      {L"/log", ReadOnlyMedia, false, 1622},
      // A command-line error is told all the same.
      {L"/install /quiet /bogus /log", HeldOpen, true, 87},
  };
  for (const Case &c : cases) {
    CAPTURE(std::wstring(c.arguments));
    CAPTURE(int(c.holder));
    const std::wstring path = c.holder == HeldOpen ? LogPath(L"held.log") : media + L"\\old.log";
    const std::wstring written = c.holder == HeldOpen ? path : stage + L"\\old.log";
    REQUIRE(testsupport::WriteFileText(written, older));
    KernelHandle held;
    if (c.holder == HeldOpen) {
      held.Reset(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      REQUIRE(held.Valid());
    }
    const std::wstring arguments = std::wstring(c.arguments) + L" \"" + path + L"\"";
    if (c.quiet) {
      const WatchedRun run = RunWatched(copy.Command(arguments), kQuietRunDeadlineMs);
      REQUIRE(run.ended);
      CHECK(run.exitCode == c.code);
      CHECK_FALSE(run.windowSeen);
    } else {
      InstallerRun run(kRunFolder, InstallerRun::AlreadyThere, arguments);
      InstallerRun::Box box;
      REQUIRE(run.WaitMessageBox(box, kQuietRunDeadlineMs));
      CHECK(box.text == L"The log file cannot be written, so nothing was changed:\r\n" + path);
      REQUIRE(run.WaitExit());
      CHECK(run.ExitCode() == c.code);
      CHECK_FALSE(run.WaitDialog(0));
    }
    held.Reset();
    CHECK(testsupport::ReadFileText(path) == older);
    CHECK_FALSE(FileExists(InstallFolder()));
    CHECK_FALSE(ReadUninstallEntry().exists);
    CHECK(DeleteFileW(written.c_str()));
  }

  // A log folder that is not there yet is made, with the folders above it.
  testsupport::DeleteTree(kLogFolder);
  const WatchedRun run =
      RunWatched(copy.Command(L"/uninstall /quiet /log C:\\vocaro-deploy-logs\\new\\run.log"));
  REQUIRE(run.ended);
  CHECK(run.exitCode == 1605);
  CHECK(LogText(L"new\\run.log") == ExpectedLog(CheckLines(false, true) + kNotInstalledLine, 1605));
}

TEST_CASE("the log's header: the installer's version, the local time, the account, the command line") {
  const ShippedOnCleanMachine fixture;
  const ShippedCopy &copy = fixture.copy;
  const std::wstring command = copy.Command(L"-Uninstall  /quiet /log \"" + LogPath(L"h.log") + L"\"");
  // The account as the system names this test's own user.
  wchar_t user[256];
  DWORD userLength = 256;
  REQUIRE(GetUserNameW(user, &userLength));
  auto stamp = [] {
    SYSTEMTIME t;
    GetLocalTime(&t);
    wchar_t text[32];
    wsprintfW(text, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
              t.wMinute, t.wSecond);
    return std::wstring(text);
  };
  const std::wstring before = stamp();
  const WatchedRun run = RunWatched(command);
  const std::wstring after = stamp();
  REQUIRE(run.ended);
  CHECK(run.exitCode == 1605);
  std::wstring header;
  REQUIRE(ReadLogHeader(LogPath(L"h.log"), header));
  std::vector<std::wstring> lines;
  for (size_t at = 0, end; (end = header.find(L"\r\n", at)) != std::wstring::npos; at = end + 2)
    lines.push_back(header.substr(at, end - at));
  REQUIRE(lines.size() == 4);
  const testsupport::VersionRecord record(ShippedFile(L"VocaroInstaller.exe"));
  CHECK(lines[0] == L"VocaroInstaller " + record.Text(L"040904b0", L"FileVersion"));
  CHECK(lines[1] >= L"Started: " + before);
  CHECK(lines[1] <= L"Started: " + after);
  CHECK(lines[1].size() == before.size() + 9);
  // DOMAIN\name, the name being this user's.
  CAPTURE(lines[2]);
  CHECK(lines[2].compare(0, 9, L"Account: ") == 0);
  CHECK(lines[2].find(L'\\') > 9);
  CHECK(EndsWith(lines[2], L"\\" + std::wstring(user)));
  CHECK(lines[3] == L"Command line: " + command);
  CHECK(LogText(L"h.log") == ExpectedLog(CheckLines(false, true) + kNotInstalledLine, 1605));
}

TEST_CASE("a tray that cannot start fails a quiet install at once: no box, the error in the log") {
  const ShippedOnCleanMachine fixture;
  const ShippedCopy &copy = fixture.copy;
  REQUIRE(ReplacePackageFile(copy.Folder() + L"\\VocaroResVista7x86.dll", PKG_TRAY,
                             "not a program at all\r\n") == L"");
  const WatchedRun run = RunWatched(
      copy.Command(L"/install /quiet /log C:\\vocaro-deploy-logs\\tray.log"), kQuietRunDeadlineMs);
  REQUIRE(run.ended);  // else it waits on a box nobody sees
  CHECK(run.exitCode == 1603);
  CHECK_FALSE(run.windowSeen);
  CHECK(ProcessIdsNamed(L"VocaroTray.exe").empty());
  CHECK(LogText(L"tray.log") ==
        ExpectedLog(CheckLines(false, true) + InstallLines() + L"Run VocaroTray Fail...\r\n" +
                        InstallFolder() + L"VocaroTray.exe could not be started: error 193\r\n" +
                        L"Failed at step 3: writing the start entry and starting the tray\r\n",
                    1603));
}

TEST_CASE("the shell's start without its error box: the error comes back, no window shows") {
  testsupport::TempFolder folder(L"no-ui");
  REQUIRE(folder.Made());
  const std::wstring bad = folder.Path(L"Bad.exe");
  REQUIRE(testsupport::WriteFileText(bad, "not a program\r\n"));
  struct Case {
    std::wstring file;
    DWORD error;
  };
  const Case cases[] = {{bad, ERROR_BAD_EXE_FORMAT}, {folder.Path(L"Missing.exe"), ERROR_FILE_NOT_FOUND}};
  for (const Case &c : cases) {
    CAPTURE(c.file);
    // From a thread of its own, so that a box the shell showed would be seen
    // (and closed) here instead of holding the test.
    ToolStart start;
    start.file = c.file;
    HANDLE thread = CreateThread(nullptr, 0, StartTool, &start, 0, nullptr);
    REQUIRE(thread != nullptr);
    const KernelHandle owner(thread);
    bool windowSeen = false;
    const bool ended = WaitFor(
        [&] {
          for (HWND window : testsupport::FindTopLevelWindows(GetCurrentProcessId(), {nullptr, nullptr, true})) {
            windowSeen = true;
            PostMessageW(window, WM_CLOSE, 0, 0);
          }
          return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
        },
        20000);
    REQUIRE(ended);
    CHECK_FALSE(windowSeen);
    CHECK_FALSE(start.started);
    CHECK(start.log.text == c.file + L" could not be started: error " + std::to_wstring(c.error) + L"\r\n");
  }
}

TEST_CASE("a window station nobody sees: no window, no question, no tray; 87 without an action") {
  const ShippedOnCleanMachine fixture;
  const ShippedCopy &copy = fixture.copy;
  // The interactive installer would wait for a click for ever: it is refused.
  WatchedRun run = RunWatched(copy.Command(L"/log C:\\vocaro-deploy-logs\\none.log"),
                              kQuietRunDeadlineMs, kHiddenDesktop);
  REQUIRE(run.ended);
  CHECK(run.exitCode == 87);
  CHECK(LogText(L"none.log") == ExpectedLog(UsageAfter(kNoWindowStationError), 87));
  CHECK_FALSE(FileExists(InstallFolder()));

  // /install without /quiet runs as quiet, and leaves the tray to the next logon.
  run = RunWatched(copy.Command(L"/install /log C:\\vocaro-deploy-logs\\install.log"),
                   kQuietRunDeadlineMs, kHiddenDesktop);
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK(ProcessIdsNamed(L"VocaroTray.exe").empty());
  CHECK(LogText(L"install.log") ==
        ExpectedLog(CheckLines(false, true) + InstallLines() + kTrayAtNextLogonLine, 0));
  std::wstring value;
  CHECK(ReadStartupEntry(value));
  CHECK(value == L"\"" + InstallFolder() + L"VocaroTray.exe\"");
  CHECK(EntryDifferences(ReadUninstallEntry(), InstallFolder()) == L"");

  // And its uninstall, shown as asked, still shows nothing.
  const UninstallEntryValues entry = ReadUninstallEntry();
  auto shown = entry.texts.find(L"UninstallString");
  REQUIRE(shown != entry.texts.end());
  run = RunWatched(shown->second + L" /log C:\\vocaro-deploy-logs\\uninstall.log",
                   kQuietRunDeadlineMs * 2, kHiddenDesktop);
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  const std::wstring log = LogText(L"uninstall.log");
  CHECK(log == ExpectedLog(CheckLines(true, true) + kUninstallLines + PendingLines(), 0));
  CHECK(PackageLeftovers(log) == L"");
}

TEST_CASE("uninstall with two trays running: both stopped, nothing left, 0") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  REQUIRE(InstallQuietly());
  REQUIRE(WaitFor([] { return ProcessIdsNamed(L"VocaroTray.exe").size() == 1; }, kQuietRunDeadlineMs));
  // A second VocaroTray.exe (another user's, say) that keeps the installed
  // tray's file open, as a running copy of it does.
  testsupport::DeleteTree(kSecondTrayFolder);
  REQUIRE(CreateDirectoryW(kSecondTrayFolder, nullptr));
  const std::wstring second = std::wstring(kSecondTrayFolder) + L"\\VocaroTray.exe";
  REQUIRE(PlaceProbe(second));
  testsupport::Process probe;
  testsupport::StartOptions options;
  options.arguments = L"/hold " + InstallFolder() + L"VocaroTray.exe";
  REQUIRE(probe.Start(second, options));
  REQUIRE(WaitForProbeReport(second).present);
  REQUIRE(ProcessIdsNamed(L"VocaroTray.exe").size() == 2);

  const WatchedRun run = UninstallQuietly(L"two.log");
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK_FALSE(probe.Running());
  const std::wstring log = LogText(L"two.log");
  CHECK(log == ExpectedLog(CheckLines(true, true) + kUninstallLines + PendingLines(), 0));
  CHECK(PackageLeftovers(log) == L"");
  testsupport::DeleteTree(kSecondTrayFolder);
}

TEST_CASE("what an uninstall cannot delete waits for the restart: 3010, listed, gone after it") {
  enum Holder { FileHeldOpen, FolderInUse };
  for (Holder holder : {FileHeldOpen, FolderInUse}) {
    CAPTURE(int(holder));
    CleanMachine machine;
    REQUIRE(machine.failure == L"");
  REQUIRE(machine.failure == L"");
    REQUIRE(InstallQuietly());
    const std::wstring panel = InstallFolder() + L"VocaroCPL.exe";
    KernelHandle held;
    testsupport::Process worker;
    const std::wstring probe = std::wstring(kSecondTrayFolder) + L"\\Worker.exe";
    if (holder == FileHeldOpen) {
      held.Reset(CreateFileW(panel.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             0, nullptr));
      REQUIRE(held.Valid());
    } else {
      // Another program working in the install folder.
      testsupport::DeleteTree(kSecondTrayFolder);
      REQUIRE(CreateDirectoryW(kSecondTrayFolder, nullptr));
      REQUIRE(PlaceProbe(probe));
      testsupport::StartOptions options;
      options.arguments = L"/cd " + InstallFolder();
      REQUIRE(worker.Start(probe, options));
      const ProbeReport report = WaitForProbeReport(probe);
      REQUIRE(report.present);
      REQUIRE(SameFolder(report.folder, InstallFolder()));
    }

    const WatchedRun run = UninstallQuietly(L"left.log");
    REQUIRE(run.ended);
    CHECK(run.exitCode == 3010);
    const std::vector<std::wstring> pending = PendingDeletions();
    const std::wstring log = LogText(L"left.log");
    CHECK(log == ExpectedLog(CheckLines(true, true) + kUninstallLines + PendingLines(), 3010));
    // The held file first, the install folder last; between them only the
    // uninstaller's copy moved out, in its own folder.
    REQUIRE(pending.size() == (holder == FileHeldOpen ? 4u : 3u));
    if (holder == FileHeldOpen) CHECK(pending.front() == panel);
    CHECK(pending.back() == InstallFolderPath());
    CHECK(log.find(L"Deleted at the next restart: " + InstallFolderPath() + L"\r\n") !=
          std::wstring::npos);
    CHECK_FALSE(ReadUninstallEntry().exists);
    std::wstring value;
    CHECK_FALSE(ReadStartupEntry(value));
    if (holder == FileHeldOpen)
      CHECK(FolderEntries(InstallFolderPath()) == std::vector<std::wstring>{L"VocaroCPL.exe"});
    else
      CHECK(FolderEntries(InstallFolderPath()).empty());

    // The other program lets go; the restart deletes what waited.
    held.Reset();
    worker.Terminate();
    worker.WaitForExit(5000);
    REQUIRE(RestartWindows());
    CHECK(WaitFor([] { return !FileExists(InstallFolder()); }, 10000));
    for (const std::wstring &path : pending) CHECK_FALSE(FileExists(path));
    CHECK(PendingDeletions().empty());
    testsupport::DeleteTree(kSecondTrayFolder);
  }
}

TEST_CASE("a deployment uninstall counts a start entry gone already as removed; the log says so") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  REQUIRE(InstallQuietly());
  DeleteStartupEntry();
  const WatchedRun run = UninstallQuietly(L"gone.log");
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  const std::wstring log = LogText(L"gone.log");
  CHECK(log == ExpectedLog(CheckLines(true, true) + kUninstallLines + kStartupEntryAbsentLine +
                               PendingLines(),
                           0));
  CHECK(PackageLeftovers(log) == L"");
}
