// The real installer when things go wrong: a missing resource library, a
// locked program file, the start entry or the whole Run key gone, and the
// window closed during the checks.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "WideText.h"
#include "installer/InstallerDialog.h"
#include "installer/files/ProgramFilesRemoval.h"
#include "StandinClient.h"
#include "installer/deployment/UninstallEntry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Poll.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RegistryValues.h"

using namespace testsupport;

namespace {

// Starts the installer as a process of its own and follows it through failures, early closes and
// unusual starting states. A test first gets a known machine from CleanMachine, changes what its
// case needs, then drives the window through InstallerRun and compares button, box, progress and
// log. ClickedRun bundles the usual path from the checks to the exit; tests that close the window
// themselves use InstallerRun directly. They all work on the machine's real install folder, Run
// key and INF store, so they must not run side by side.
const wchar_t kRunFolder[] = L"C:\\vocaro-fail";
const wchar_t kFailed[] = L"Install / Uninstall operation fail, please re-boot or re-download.";
const wchar_t kDone[] = L"Install / Uninstall operation Success!";

// The log as it stands when the checks end. Tests compare it whole, so the spelling has to be the
// installer's, letter for letter. The last line expects a headset, which CleanMachine registers.
std::wstring Checks(bool installed) {
  return std::wstring(L"Check Version : Windows Vista | 7 (32 Bits )\r\nCheck OS : OK.\r\n") +
         (installed ? L"Check Driver Packet : Installed.\r\n"
                    : L"Check Driver Packet : Not Install.\r\n") +
         L"Check Decvice : Found.\r\n";
}

// Opens the log of an uninstall too.
const wchar_t kInstalling[] = L"Installing .... \r\n";

// Runs the installer to the end of its checks, clicks, and notes the box.
struct ClickedRun {
  InstallerRun run;
  InstallerRun::Box box;
  std::wstring button;
  bool boxShown = false;
  explicit ClickedRun(InstallerRun::Files files = InstallerRun::WithLibraries)
      : run(kRunFolder, files) {
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    // Read before the click, while the button still names the operation that the checks chose.
    button = run.ButtonText();
    run.Click();
    // Kept rather than required here, so that a test can check the button first.
    boxShown = run.WaitMessageBox(box, 90000);
    run.WaitExit();
  }
};

// The package's program files, as a finished install leaves them.
void FakeInstalledPrograms() {
  // Fails harmlessly when the folder exists; the writes below show whether it is there.
  CreateDirectoryW(InstallFolder().c_str(), nullptr);
  // One byte will do: the checks count the programs as installed by their presence. No start entry
  // is written, so a test that needs one adds it.
  REQUIRE(WriteFileText(InstallFolder() + L"VocaroCPL.exe", "x"));
  REQUIRE(WriteFileText(InstallFolder() + L"VocaroTray.exe", "x"));
}

// Declared first in a test, so it is destroyed last, after the installer runs and INF fixtures.
// The destructor puts back the Run key and the headsets because some tests remove them; it does
// not use REQUIRE, since a throw from a destructor would end the test program.
struct CleanMachine {
  CleanMachine() {
    ClearInstallation();
    REQUIRE(standin::RegisterHeadsets() == L"");
  }
  ~CleanMachine() {
    ClearInstallation();
    CreateRunKey();
    standin::RegisterHeadsets();
  }
};

}  // namespace

TEST_CASE("without its resource library the install fails at the INF") {
  CleanMachine machine;
  ClickedRun clicked(InstallerRun::InstallerOnly);
  CHECK(clicked.button == L"Install");
  REQUIRE(clicked.boxShown);
  CHECK(clicked.box.text == kFailed);
  CHECK(clicked.box.position == 25);  // no step completed: (0 + 1) x 25
  CHECK(clicked.box.log == Checks(false) + kInstalling + L"Dump : Vocaro_Vista7.inf Fail...\r\n");
  // The start entry belongs to a later step, so a failure at the first file must leave none.
  std::wstring entry;
  CHECK_FALSE(ReadStartupEntry(entry));
}

TEST_CASE("a program file that cannot be replaced fails the install at that file") {
  CleanMachine machine;
  CreateDirectoryW(InstallFolder().c_str(), nullptr);
  std::wstring panel = InstallFolder() + L"VocaroCPL.exe";
  REQUIRE(WriteFileText(panel, "running"));
  // Share mode 0 keeps every other open of the file out while this handle lives, so the installer
  // cannot write it.
  HANDLE locked = CreateFileW(panel.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(locked != INVALID_HANDLE_VALUE);
  {
    ClickedRun clicked;
    CHECK(clicked.button == L"Install");  // the tray is missing: not installed
    REQUIRE(clicked.boxShown);
    CHECK(clicked.box.text == kFailed);
    CHECK(clicked.box.position == 25);
    CHECK(clicked.box.log == Checks(false) + kInstalling +
                                 L"Dump : Vocaro_Vista7.inf OK...\r\nDump : vocaro.cat OK...\r\n"
                                 L"Dump : Vocaro.sys OK...\r\nDump : VocaroCPL.exe Fail...\r\n");
  }
  // Closed only after the run, but before CleanMachine clears the folder, which could not delete
  // the file otherwise.
  CloseHandle(locked);
  CHECK_FALSE(FileExists(InstallFolder() + L"VocaroTray.exe"));  // later files not written
}

TEST_CASE("an uninstall with the start entry already gone fails at its last step") {
  CleanMachine machine;
  // Leaves the start entry out, which is what makes the third step fail.
  FakeInstalledPrograms();
  {
    ClickedRun clicked;
    CHECK(clicked.button == L"Uninstall");  // both programs present, no INF in the store
    REQUIRE(clicked.boxShown);
    CHECK(clicked.box.text == kFailed);
    // Two steps completed: (2 + 1) x 25.
    CHECK(clicked.box.position == 75);
    CHECK(clicked.box.log == Checks(true) + kInstalling + L"Remove Starup item Fail!...\r\n");
  }
  // The earlier steps stay done.
  CHECK_FALSE(FileExists(InstallFolder()));
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK_FALSE(DeviceKnown(id));
}

TEST_CASE("without the Run key both operations fail at their last step, without a line") {
  CleanMachine machine;
  // The whole key, not just the value: the test above shows that a missing value alone does write
  // a line.
  REQUIRE(DeleteRunKey());
  {
    ClickedRun install;
    CHECK(install.button == L"Install");
    REQUIRE(install.boxShown);
    CHECK(install.box.text == kFailed);
    CHECK(install.box.position == 75);
    // The log stops at the last file written; nothing about the start entry follows.
    CHECK(EndsWith(install.box.log, L"Dump : VocaroTray.exe OK...\r\n"));
  }
  CHECK(ProcessIdsNamed(L"VocaroTray.exe").empty());  // the tray is not started
  // The entry comes only after the last step, in the interactive run too.
  CHECK_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKeyPath));
  {
    // Builds on the failed install above: its files are still there, so the checks now offer the
    // uninstall.
    ClickedRun uninstall;
    CHECK(uninstall.button == L"Uninstall");
    REQUIRE(uninstall.boxShown);
    CHECK(uninstall.box.text == kFailed);
    CHECK(uninstall.box.position == 75);
    CHECK(uninstall.box.log == Checks(true) + kInstalling);
  }
  CHECK_FALSE(FileExists(InstallFolder()));
}

TEST_CASE("closing the window during the checks ends the program and changes nothing") {
  CleanMachine machine;
  struct Case { bool installed; };
  // The empty machine comes first, as the second round adds program files that stay until the end.
  for (Case c : {Case{false}, Case{true}}) {
    if (c.installed) FakeInstalledPrograms();
    InstallerRun run(kRunFolder);
    // Waits for the window only, not for the end of the checks, so that the close comes while they
    // run.
    REQUIRE(run.WaitDialog());
    run.Close();
    CHECK(run.WaitExit());
    CHECK(FileExists(InstallFolder() + L"VocaroTray.exe") == c.installed);
    std::wstring entry;
    CHECK_FALSE(ReadStartupEntry(entry));
    for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK(DeviceKnown(id));
  }
}

TEST_CASE("a close while a step runs takes effect when it has returned; no later step starts") {
  CleanMachine machine;
  FakeInstalledPrograms();
  // Written so that its survival can show below that the third step did not run.
  REQUIRE(WriteStartupEntry(L"\"" + InstallFolder() + L"VocaroTray.exe\""));
  InstallerRun run(kRunFolder);
  std::vector<InstallerSnapshot> seen;
  REQUIRE(run.WaitReady(seen));
  REQUIRE(run.ButtonText() == L"Uninstall");
  run.Click();
  REQUIRE(WaitFor([&run] { return run.Progress() == 25; }, 30000));
  // The second step starts one operation period later and waits after each
  // of the two programs it stops, pumping messages: the close lands inside it.
  Sleep(kOperationPeriodMs + kProgramStopWaitMs / 3);
  run.Close();
  CHECK(run.WaitExit(20000));  // no message box holds it
  CHECK_FALSE(FileExists(InstallFolder()));  // the running step finished
  std::wstring entry;
  CHECK(ReadStartupEntry(entry));  // the third step never ran
}

TEST_CASE("a package INF in the store counts as installed without the program files") {
  CleanMachine machine;
  struct Case { const char *provider; bool installed; };
  // The provider is compared with its case: "orvan" counts as installed, "Orvan" does not.
  const Case cases[] = {{"orvan", true}, {"Orvan", false}};
  for (const Case &c : cases) {
    CAPTURE(c.provider);
    // Inside the loop, so the INFs of one round are gone before the next; otherwise the first
    // would make the second look installed.
    InfStoreFixture store;
    store.Add(L"oem9811.inf", InfText(c.provider, "MEDIA"));
    // Another maker's INF of the same class, which must not count in either round.
    store.Add(L"oem9812.inf", InfText("Someone", "MEDIA"));
    InstallerRun run(kRunFolder);
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(run.Log() == Checks(c.installed));
    CHECK(run.ButtonText() == (c.installed ? L"Uninstall" : L"Install"));
    run.Close();
    CHECK(run.WaitExit());
    // Checks and close leave the store alone, even where the package counted as installed.
    CHECK(FileExists(StorePath(L"oem9811.inf")));
  }
}

TEST_CASE("with no headset the package installs into the INF store only") {
  CleanMachine machine;
  // After CleanMachine, whose constructor registers the headsets.
  RemoveHeadsets();
  {
    InstallerRun run(kRunFolder);
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(run.Log().find(L"Check Decvice : Not Found.\r\n") != std::wstring::npos);
    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == kDone);
    run.WaitExit();
  }
  // The driver package waits in the store under its own name, and the programs are installed as
  // usual.
  CHECK(FileExists(StorePath(L"Vocaro_Vista7.inf")));
  CHECK(FileExists(InstallFolder() + L"VocaroTray.exe"));
}
