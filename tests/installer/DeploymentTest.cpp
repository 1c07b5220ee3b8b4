// The real installer as deployment tools run it, on Windows 7: the usage and
// command-line errors; a quiet install (no window at all), a second one that
// finds it installed, the quiet uninstall through the entry's
// QuietUninstallString and one that finds nothing; a shown /install that
// runs by itself and writes the log its status box shows, and the uninstall
// through the entry's UninstallString; a close while it works; a failing
// step; an uninstaller copy that cannot move out and needs the restart; a
// driver update after which Windows asks for a restart (a stand-in newdev.dll).
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "DeploymentSupport.h"
#include "ExpectedResults.h"
#include "EnvironmentOverride.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "SystemTestSupport.h"
#include "WideText.h"
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/InstallLog.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RunKey.h"

using testsupport::FileExists;
using testsupport::ProcessIdsNamed;
using testsupport::WaitFor;

namespace {

const wchar_t kRunFolder[] = L"C:\\vocaro-deploy";
const wchar_t kDone[] = L"Install / Uninstall operation Success!";

// The system folder's newdev.dll replaced by the stand-in that reports a
// restart after every driver update, and Wine told to load that file for
// the installer instead of its built-in one (Wine's per-program DLL
// overrides; WINEDLLOVERRIDES set by a Windows program does not reach the
// programs it starts). Wine's file and settings come back when this goes.
class RestartingNewdev {
 public:
  RestartingNewdev() {
    wchar_t system[MAX_PATH];
    const UINT n = GetSystemDirectoryW(system, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    file_ = std::wstring(system) + L"\\newdev.dll";
    saved_ = file_ + L".saved";
    const std::wstring standin = testsupport::InBuildFolder(L"standin\\newdev\\newdev.dll");
    moved_ = MoveFileExW(file_.c_str(), saved_.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    placed_ = moved_ && CopyFileW(standin.c_str(), file_.c_str(), FALSE) != 0 &&
              testsupport::WriteRegistryText(HKEY_CURRENT_USER, kOverrides, L"newdev", L"native");
  }
  ~RestartingNewdev() {
    testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, kProgramSettings);
    if (!moved_) return;
    DeleteFileW(file_.c_str());
    MoveFileW(saved_.c_str(), file_.c_str());
  }
  RestartingNewdev(const RestartingNewdev &) = delete;
  RestartingNewdev &operator=(const RestartingNewdev &) = delete;
  bool Placed() const { return placed_; }

 private:
  static constexpr const wchar_t *kProgramSettings =
      L"Software\\Wine\\AppDefaults\\VocaroInstaller.exe";
  static constexpr const wchar_t *kOverrides =
      L"Software\\Wine\\AppDefaults\\VocaroInstaller.exe\\DllOverrides";
  std::wstring file_, saved_;
  bool moved_ = false, placed_ = false;
};

}  // namespace

TEST_CASE("/? and command-line errors: the usage in a box unless quiet, and in the log; 0 or 87") {
  struct Case {
    const wchar_t *arguments;  // a log, when given, is run.log of the log folder
    bool quiet;                // no box
    const wchar_t *firstLine;  // what was wrong, before the usage
    int code;
  };
  const Case cases[] = {
      {L"/?", false, L"", 0},
      {L"-? /QUIET /log C:\\vocaro-deploy-logs\\run.log", true, L"", 0},
      {L"/bogus", false, L"Unknown argument: /bogus\r\n", 87},
      {L"/bogus /log C:\\vocaro-deploy-logs\\run.log", false, L"Unknown argument: /bogus\r\n", 87},
      {L"/install /quiet /bogus /log C:\\vocaro-deploy-logs\\run.log", true,
       L"Unknown argument: /bogus\r\n", 87},
      {L"/? /bogus", false, L"Unknown argument: /bogus\r\n", 87},
      {L"/bogus -? /quiet /log C:\\vocaro-deploy-logs\\run.log", true,
       L"Unknown argument: /bogus\r\n", 87},
      {L"/install /log", false, L"/log needs a file name.\r\n", 87},
      {L"/quiet", true, L"/quiet goes with /install or /uninstall.\r\n", 87},
      {L"/quiet /log C:\\vocaro-deploy-logs\\run.log", true,
       L"/quiet goes with /install or /uninstall.\r\n", 87},
      {L"/install /uninstall /quiet /log C:\\vocaro-deploy-logs\\run.log", true,
       L"/install and /uninstall exclude each other.\r\n", 87},
  };
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());
  for (const Case &c : cases) {
    CAPTURE(std::wstring(c.arguments));
    const std::wstring usage = std::wstring(c.firstLine) + kInstallerUsage;
    const bool logged = std::wstring(c.arguments).find(L"run.log") != std::wstring::npos;
    if (c.quiet) {
      const WatchedRun run = RunWatched(copy.Command(c.arguments), 20000);
      REQUIRE(run.ended);
      CHECK(run.exitCode == DWORD(c.code));
      CHECK_FALSE(run.windowSeen);
    } else {
      InstallerRun run(kRunFolder, InstallerRun::AlreadyThere, c.arguments);
      InstallerRun::Box box;
      REQUIRE(run.WaitMessageBox(box, 20000));
      CHECK(box.text == usage);
      REQUIRE(run.WaitExit());
      CHECK(run.ExitCode() == DWORD(c.code));
      CHECK_FALSE(run.WaitDialog(0));
    }
    if (logged) CHECK(LogText(L"run.log") == ExpectedLog(usage, c.code));
    CHECK(DeleteFileW(LogPath(L"run.log").c_str()) == logged);
  }
  CHECK_FALSE(FileExists(InstallFolder()));
}

TEST_CASE("quiet: install, install again, uninstall through QuietUninstallString, uninstall again") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());

  WatchedRun run = RunWatched(copy.Command(L"/install /quiet /log C:\\vocaro-deploy-logs\\1.log"));
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK_FALSE(run.windowSeen);
  CHECK(LogText(L"1.log") == ExpectedLog(CheckLines(false, true) + InstallLines(), 0));
  for (const std::wstring &name : PackageFileNames(false)) CHECK(FileExists(InstallFolder() + name));
  CHECK(FileExists(InstallFolder() + L"VocaroInstaller.exe"));
  const UninstallEntryValues entry = ReadUninstallEntry();
  CHECK(EntryDifferences(entry, InstallFolder()) == L"");
  CHECK(WaitFor([] { return ProcessIdsNamed(L"VocaroTray.exe").size() == 1; }, 10000));

  // Installed already: nothing changes, and the log says so.
  run = RunWatched(copy.Command(L"-Install -Quiet -Log C:\\vocaro-deploy-logs\\2.log"));
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK_FALSE(run.windowSeen);
  CHECK(LogText(L"2.log") == ExpectedLog(CheckLines(true, true) + kAlreadyInstalledLine, 0));
  CHECK(EntryDifferences(ReadUninstallEntry(), InstallFolder()) == L"");

  // The entry's quiet command, as a deployment tool runs it, with a log.
  auto quiet = entry.texts.find(L"QuietUninstallString");
  REQUIRE(quiet != entry.texts.end());
  run = RunWatched(quiet->second + L" /log C:\\vocaro-deploy-logs\\3.log");
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK_FALSE(run.windowSeen);
  const std::wstring log = LogText(L"3.log");
  CHECK(log == ExpectedLog(CheckLines(true, true) + L"Installing .... \r\n" + PendingLines(), 0));
  CHECK(PackageLeftovers(log) == L"");

  // Nothing installed: 1605, nothing done.
  run = RunWatched(copy.Command(L"/uninstall /quiet /log C:\\vocaro-deploy-logs\\4.log"));
  REQUIRE(run.ended);
  CHECK(run.exitCode == 1605);
  CHECK_FALSE(run.windowSeen);
  CHECK(LogText(L"4.log") == ExpectedLog(CheckLines(false, false) + kNotInstalledLine, 1605));
  CHECK(PendingDeletions().empty());
}

TEST_CASE("shown: /install runs by itself and logs its status box; UninstallString removes it all") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  {
    InstallerRun run(kRunFolder, InstallerRun::WithLibraries, L"/install /log C:\\vocaro-deploy-logs\\shown.log");
    REQUIRE(run.WaitDialog());
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));  // no click: it runs by itself
    CHECK(box.text == kDone);
    CHECK(box.log == CheckLines(false, true) + InstallLines());
    REQUIRE(run.WaitExit());
    CHECK(run.ExitCode() == 0);
    // The log holds the box's lines, one for one, then the result.
    CHECK(LogText(L"shown.log") == ExpectedLog(box.log, 0));
  }
  CHECK(EntryDifferences(ReadUninstallEntry(), InstallFolder()) == L"");
  {
    // Installed already: the dialog says so and changes nothing.
    InstallerRun run(kRunFolder, InstallerRun::WithLibraries, L"/install");
    REQUIRE(run.WaitDialog());
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 20000));
    CHECK(box.text + L"\r\n" == kAlreadyInstalledLine);
    CHECK(box.log == CheckLines(true, true) + kAlreadyInstalledLine);
    REQUIRE(run.WaitExit());
    CHECK(run.ExitCode() == 0);
  }
  const UninstallEntryValues entry = ReadUninstallEntry();
  auto command = entry.texts.find(L"UninstallString");
  REQUIRE(command != entry.texts.end());
  std::wstring program, arguments;
  REQUIRE(SplitCommand(command->second, program, arguments));
  REQUIRE(program == InstallFolder() + L"VocaroInstaller.exe");
  CHECK(arguments == L"/uninstall");
  {
    InstallerRun run(InstallFolder().substr(0, InstallFolder().size() - 1),
                     InstallerRun::AlreadyThere, arguments + L" /log C:\\vocaro-deploy-logs\\u.log");
    REQUIRE(run.WaitDialog());
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == kDone);
    CHECK(box.log == CheckLines(true, true) + L"Installing .... \r\n");
    REQUIRE(run.WaitExit());
    CHECK(run.ExitCode() == 0);
    const std::wstring log = LogText(L"u.log");
    CHECK(log == ExpectedLog(box.log + PendingLines(), 0));
    CHECK(PackageLeftovers(log) == L"");
  }
}

TEST_CASE("1602 for a shown /install closed while it works, 1603 for a failing step") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  {
    InstallerRun run(kRunFolder, InstallerRun::WithLibraries, L"/install /log C:\\vocaro-deploy-logs\\closed.log");
    HWND dialog = run.WaitDialog();
    REQUIRE(dialog != nullptr);
    REQUIRE(WaitFor([&run] { return run.Log().find(L"Installing") != std::wstring::npos; }, 20000));
    run.Close();
    REQUIRE(run.WaitExit());
    CHECK(run.ExitCode() == 1602);
    CHECK(EndsWith(LogText(L"closed.log"), L"\r\n" + ExpectedResultLines(1602)));
  }
  ClearInstallation();
  // Without the Run key the last install step fails.
  REQUIRE(DeleteRunKey());
  {
    ShippedCopy copy(kRunFolder);
    REQUIRE(copy.Placed());
    const WatchedRun run = RunWatched(copy.Command(L"/install /quiet /log C:\\vocaro-deploy-logs\\failed.log"));
    REQUIRE(run.ended);
    CHECK(run.exitCode == 1603);
    CHECK_FALSE(run.windowSeen);
    CHECK(LogText(L"failed.log") ==
          ExpectedLog(CheckLines(false, true) + InstallLines() +
                          L"Failed at step 3: writing the start entry and starting the tray\r\n",
                      1603));
  }
  CHECK(CreateRunKey());
}

TEST_CASE("an uninstaller copy that cannot move out waits for the restart renamed: 3010; a new install survives the restart") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());
  WatchedRun run = RunWatched(copy.Command(L"/install /quiet"));
  REQUIRE(run.ended);
  REQUIRE(run.exitCode == 0);
  const UninstallEntryValues entry = ReadUninstallEntry();
  auto quiet = entry.texts.find(L"QuietUninstallString");
  REQUIRE(quiet != entry.texts.end());
  {
    // No temporary folder to move into: the uninstaller's TMP names none.
    const EnvironmentOverride noTemp(L"TMP", L"C:\\vocaro-no-such-folder");
    run = RunWatched(quiet->second + L" /log C:\\vocaro-deploy-logs\\restart.log");
  }
  REQUIRE(run.ended);
  CHECK(run.exitCode == 3010);
  // The copy, renamed in the install folder to a name no install uses, and
  // the folder wait for the restart; the folder holds only the renamed copy.
  const std::wstring folder = InstallFolder().substr(0, InstallFolder().size() - 1);
  const std::vector<std::wstring> left = FolderEntries(folder);
  REQUIRE(left.size() == 1);
  const std::wstring renamed = folder + L"\\" + left[0];
  CHECK(left[0] != L"VocaroInstaller.exe");
  CHECK(left[0].compare(0, 16, L"VocaroInstaller-") == 0);
  CHECK(EndsWith(left[0], L".removed"));
  CHECK(PendingDeletions() == std::vector<std::wstring>{renamed, folder});
  CHECK(LogText(L"restart.log") ==
        ExpectedLog(CheckLines(true, true) + L"Installing .... \r\n" + PendingLines(), 3010));
  CHECK_FALSE(ReadUninstallEntry().exists);
  std::wstring value;
  CHECK_FALSE(ReadStartupEntry(value));

  // Installed again before the restart; the restart (wineboot -r carries out
  // the pending deletions) takes only the renamed copy.
  REQUIRE(standin::RegisterHeadsets() == L"");
  run = RunWatched(copy.Command(L"/install /quiet"));
  REQUIRE(run.ended);
  REQUIRE(run.exitCode == 0);
  const WatchedRun restart = RunWatched(L"wineboot.exe -r", 60000);
  REQUIRE(restart.ended);
  CHECK(PendingDeletions().empty());
  CHECK_FALSE(FileExists(renamed));
  CHECK(InstallDifferences(ShippedFolder()) == L"");
  // The new entry's uninstall command runs the new copy and removes it all.
  const UninstallEntryValues newEntry = ReadUninstallEntry();
  auto command = newEntry.texts.find(L"UninstallString");
  REQUIRE(command != newEntry.texts.end());
  std::wstring program, arguments;
  REQUIRE(SplitCommand(command->second, program, arguments));
  CHECK(FileExists(program));
  run = RunWatched(command->second + L" /quiet /log C:\\vocaro-deploy-logs\\after-restart.log");
  REQUIRE(run.ended);
  CHECK(run.exitCode == 0);
  CHECK(PackageLeftovers(LogText(L"after-restart.log")) == L"");
}

TEST_CASE("a driver update that asks for a restart: 3010, quiet or clicked; the box says success") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  RestartingNewdev newdev;
  REQUIRE(newdev.Placed());
  {
    ShippedCopy copy(kRunFolder);
    REQUIRE(copy.Placed());
    const WatchedRun run =
        RunWatched(copy.Command(L"/install /quiet /log C:\\vocaro-deploy-logs\\update.log"));
    REQUIRE(run.ended);
    CHECK(run.exitCode == 3010);
    CHECK(LogText(L"update.log") == ExpectedLog(CheckLines(false, true) + InstallLines(), 3010));
    CHECK(EntryDifferences(ReadUninstallEntry(), InstallFolder()) == L"");
  }
  ClearInstallation();
  {
    // The interactive installer, clicked: the user sees the success box only.
    InstallerRun run(kRunFolder);
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    REQUIRE(run.ButtonText() == L"Install");
    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == kDone);
    CHECK(box.log == CheckLines(false, true) + InstallLines());
    REQUIRE(run.WaitExit());
    CHECK(run.ExitCode() == 3010);
  }
}
