// The second day of a deployment on Windows 7, with the shipped release: a
// complete install damaged one part at a time, each followed by /install
// /quiet, which makes it complete again; an install whose last step failed
// and one closed while it works leave no entry, and the next /install
// repairs them; two runs at once, of which the second changes nothing (the
// interactive installer open counts as one).
#include <doctest/doctest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "DeploymentSupport.h"
#include "ExpectedResults.h"
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "WideText.h"
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/UninstallEntry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/TopLevelWindows.h"

using testsupport::WaitFor;

namespace {

const wchar_t kRunFolder[] = L"C:\\vocaro-repair";

std::wstring Version() { return ReleaseVersion(ShippedFolder()); }

std::wstring UpgradeLine() {
  return L"An earlier Vocaro is installed: it is removed, then " + Version() + L" is installed.\r\n";
}

std::wstring RepairLine(const wchar_t *missing) {
  return L"Vocaro " + Version() + L" is installed but incomplete (missing: " + missing +
         L"): it is installed again.\r\n";
}

// A complete install of the shipped release from the copy, with the headsets
// attached; false when it did not end complete.
bool InstallComplete(const ShippedCopy &copy) {
  if (standin::RegisterHeadsets() != L"") return false;
  const WatchedRun run = RunWatched(copy.Command(L"/install /quiet"));
  return run.ended && run.exitCode == 0 && InstallDifferences(ShippedFolder()) == L"";
}

}  // namespace

TEST_CASE("a complete install damaged one part at a time: /install repairs it, 0") {
  struct Case {
    const char *damage;
    std::function<bool()> apply;
    bool stillFound;         // the checks still find the package
    std::wstring afterChecks;  // the status lines between the checks and the install's
  };
  const std::wstring folder = InstallFolder();
  const Case cases[] = {
      {"the control panel deleted", [&] { return DeleteFileW((folder + L"VocaroCPL.exe").c_str()) != 0; },
       false, RepairLine(L"VocaroCPL.exe")},
      {"the catalog deleted", [&] { return DeleteFileW((folder + L"vocaro.cat").c_str()) != 0; }, true,
       RepairLine(L"vocaro.cat")},
      {"the installer copy deleted",
       [&] { return DeleteFileW((folder + L"VocaroInstaller.exe").c_str()) != 0; }, true,
       RepairLine(L"the installer copy")},
      {"the Run value deleted",
       [] {
         DeleteStartupEntry();
         std::wstring value;
         return !ReadStartupEntry(value);
       },
       true, RepairLine(L"the start entry")},
      {"the INF removed from the store",
       [] {
         DeleteFileW(StorePath(L"Vocaro_Vista7.PNF").c_str());
         return DeleteFileW(StorePath(L"Vocaro_Vista7.inf").c_str()) != 0;
       },
       true, RepairLine(L"the INF in the store")},
      {"the entry deleted",
       [] { return testsupport::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKeyPath); }, true,
       UpgradeLine() + L"Installing .... \r\n"},
  };
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());
  for (const Case &c : cases) {
    CAPTURE(c.damage);
    ClearInstallation();
    REQUIRE(InstallComplete(copy));
    REQUIRE(c.apply());
    CHECK(QuietRunDifferences(copy.Command(L"/install /quiet"), L"r.log", 0,
                              CheckLines(c.stillFound, true) + c.afterChecks + InstallLines()) ==
          L"");
    CHECK(InstallDifferences(ShippedFolder()) == L"");
  }
}

TEST_CASE("an install whose last step failed, or closed while it works, leaves no entry; /install repairs it") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());

  // Without the Run key the last install step fails.
  REQUIRE(DeleteRunKey());
  const WatchedRun run = RunWatched(copy.Command(L"/install /quiet"));
  REQUIRE(run.ended);
  CHECK(run.exitCode == 1603);
  CHECK_FALSE(ReadUninstallEntry().exists);
  REQUIRE(CreateRunKey());
  // What the install left is removed first (its start entry never came), then
  // the package is installed again.
  const auto repairsWhatWasLeft = [&copy](const wchar_t *logName) {
    CHECK(QuietRunDifferences(copy.Command(L"/install /quiet"), logName, 0,
                              CheckLines(true, true) + UpgradeLine() + L"Installing .... \r\n" +
                                  kStartupEntryAbsentLine + InstallLines()) == L"");
    CHECK(InstallDifferences(ShippedFolder()) == L"");
  };
  repairsWhatWasLeft(L"after-failed.log");

  // A quiet install closed (WM_CLOSE, as taskkill without /f sends it) once
  // its files are out.
  ClearInstallation();
  REQUIRE(standin::RegisterHeadsets() == L"");
  {
    testsupport::Process installer;
    testsupport::StartOptions options;
    options.arguments = L"/install /quiet /log C:\\vocaro-deploy-logs\\closed.log";
    REQUIRE(installer.Start(std::wstring(kRunFolder) + L"\\VocaroInstaller.exe", options));
    REQUIRE(WaitFor(
        [] {
          std::wstring log;
          return ReadLog(LogPath(L"closed.log"), log) &&
                 log.find(L"Dump : VocaroTray.exe OK...") != std::wstring::npos;
        },
        60000));
    HWND dialog = installer.TopLevelWindow(L"Vocaro Install Tool", L"#32770");
    REQUIRE(dialog != nullptr);
    DWORD code = 0;
    REQUIRE(installer.Close(dialog, 60000));
    REQUIRE(installer.WaitForExit(0, &code));
    CHECK(code == 1602);
  }
  CHECK(EndsWith(LogText(L"closed.log"), ExpectedResultLines(1602)));
  CHECK_FALSE(ReadUninstallEntry().exists);
  // The files were out: repaired as after the failed step.
  repairsWhatWasLeft(L"after-closed.log");
}

TEST_CASE("two runs at once: one does the work, the other ends at once with 1618, changing nothing") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());
  testsupport::Process first;
  testsupport::StartOptions options;
  options.arguments = L"/install /quiet /log C:\\vocaro-deploy-logs\\first.log";
  REQUIRE(first.Start(std::wstring(kRunFolder) + L"\\VocaroInstaller.exe", options));
  // The run holds its lock before it opens its log.
  REQUIRE(WaitFor([] { return testsupport::FileExists(LogPath(L"first.log")); }, 20000));
  for (const wchar_t *action : {L"/install", L"/uninstall"}) {
    CAPTURE(std::string(action, action + lstrlenW(action)));
    CHECK(QuietRunDifferences(copy.Command(std::wstring(action) + L" /quiet"), L"second.log", 1618,
                              kAnotherRunLine) == L"");
    // It ended while the first still works.
    CHECK(first.Running());
  }
  DWORD code = 0;
  REQUIRE(first.WaitForExit(120000, &code));
  CHECK(code == 0);
  CHECK(LogText(L"first.log") == ExpectedLog(CheckLines(false, true) + InstallLines(), 0));
  CHECK(InstallDifferences(ShippedFolder()) == L"");
  // Once the first has ended, the next run is alone again.
  const WatchedRun after = RunWatched(copy.Command(L"/install /quiet"));
  REQUIRE(after.ended);
  CHECK(after.exitCode == 0);
  // The interactive installer, open for a user, counts as a run under way.
  InstallerRun interactive(kRunFolder, InstallerRun::AlreadyThere);
  REQUIRE(interactive.WaitDialog());
  CHECK(QuietRunDifferences(copy.Command(L"/uninstall /quiet"), L"third.log", 1618,
                            kAnotherRunLine) == L"");
  interactive.Close();
  CHECK(interactive.WaitExit());
  CHECK(InstallDifferences(ShippedFolder()) == L"");
}
