// The real installer when its package or its install folder is broken: a
// resource library without one of its ids or cut short, a program file of the
// install folder locked or running, an install folder that cannot be made, and
// a Program Files path close to 260 characters. Each run ends with its "Fail"
// line and the failure box, or finishes as an install does, and leaves what
// was on the machine before: the files with their bytes, the Run values and
// the INF store.
#include <doctest/doctest.h>
#include <windows.h>
#include <initializer_list>
#include <string>
#include <vector>
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerMachineState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "Probe.h"
#include "WideText.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RunKey.h"

using namespace testsupport;

namespace {

const wchar_t kRunFolder[] = L"C:\\vocaro-faults";
const wchar_t kLibrary[] = L"VocaroResVista7x86.dll";
const wchar_t kFailed[] = L"Install / Uninstall operation fail, please re-boot or re-download.";
const wchar_t kDone[] = L"Install / Uninstall operation Success!";
const wchar_t kInstalling[] = L"Installing .... \r\n";
const int kPackageIds[] = {101, 102, 103, 104, 105};

std::wstring FileName(int id) { return PackageFileNames(false)[id - 101]; }

// The "Dump" lines of the files 101 to lastId written.
std::wstring OkLines(int lastId) {
  std::wstring lines;
  for (int id = 101; id <= lastId; ++id) lines += L"Dump : " + FileName(id) + L" OK...\r\n";
  return lines;
}

// The "Dump" lines of the files before failedId, then its "Fail" line.
std::wstring DumpLines(int failedId) {
  return OkLines(failedId - 1) + L"Dump : " + FileName(failedId) + L" Fail...\r\n";
}

// The state before with the package files below failedId written anew.
MachineState AfterFailureAt(MachineState state, int failedId) {
  for (int id = 101; id < failedId; ++id) {
    state.folderExists = true;
    state.files[FileName(id)] = PackageBytes(kLibrary, id);
  }
  return state;
}

// An earlier, partial installation and things of the user's own around it:
// not counted as installed (the tray is missing), so a run offers "Install".
struct EarlierMachine {
  InfStoreFixture store;
  EarlierMachine() {
    ClearInstallation();
    REQUIRE(standin::RegisterHeadsets() == L"");
    std::wstring folder = InstallFolder();
    CreateDirectoryW(folder.c_str(), nullptr);
    REQUIRE(WriteFileText(folder + L"Vocaro_Vista7.inf", "an earlier INF"));
    REQUIRE(WriteFileText(folder + L"Vocaro.sys", "an earlier driver"));
    REQUIRE(WriteFileText(folder + L"VocaroCPL.exe", "an earlier panel"));
    REQUIRE(WriteFileText(folder + L"notes.txt", "the user's own notes"));
    REQUIRE(WriteStartupEntry(L"\"C:\\Earlier\\VocaroTray.exe\""));
    REQUIRE(SetRunValue(L"VocaroFaultsOther", L"\"C:\\Other\\tool.exe\""));
    store.Add(L"oem9841.inf", InfText("Someone", "MEDIA"));
  }
  ~EarlierMachine() {
    DeleteFileW((InstallFolder() + L"notes.txt").c_str());
    ClearInstallation();
    SetRunValue(L"VocaroFaultsOther", nullptr);
    CreateRunKey();
    standin::RegisterHeadsets();
  }
};

// One run to its end: the checks, a click, the box (closed with OK), the exit.
struct Outcome {
  std::wstring checks;
  std::wstring button;
  bool boxShown = false;
  InstallerRun::Box box;
  bool exited = false;
  DWORD exitCode = STILL_ACTIVE;
};

Outcome ClickThrough(InstallerRun &run) {
  Outcome outcome;
  std::vector<InstallerSnapshot> seen;
  if (!run.WaitReady(seen)) return outcome;
  outcome.checks = run.Log();
  outcome.button = run.ButtonText();
  run.Click();
  outcome.boxShown = run.WaitMessageBox(outcome.box, 90000);
  outcome.exited = run.WaitExit(20000);
  outcome.exitCode = run.ExitCode();
  return outcome;
}

// The files of the run folder other than the installer and its libraries: a
// package file written there came from a path cut to its bare name.
std::vector<std::wstring> StrayFiles(const std::wstring &folder) {
  std::vector<std::wstring> stray;
  for (const auto &file : FolderFiles(folder)) {
    const std::wstring &name = file.first;
    if (name != L"VocaroInstaller.exe" && name.find(L"VocaroRes") != 0) stray.push_back(name);
  }
  return stray;
}

bool NoPackageFileIn(const std::wstring &folder) {
  auto files = FolderFiles(folder);
  for (bool legacy : {false, true})
    for (const std::wstring &name : PackageFileNames(legacy))
      if (files.count(name)) return false;
  return true;
}

void CheckFailedAt(const Outcome &outcome, int failedId) {
  CHECK(outcome.button == L"Install");
  REQUIRE(outcome.boxShown);
  CHECK(outcome.box.text == kFailed);
  CHECK(outcome.box.position == 25);  // no step completed
  CHECK(outcome.box.log == outcome.checks + kInstalling + DumpLines(failedId));
  CHECK(outcome.exited);
  CHECK(outcome.exitCode == 1603);
}

}  // namespace

TEST_CASE("a package library without an id, or cut short, fails at that file and loses nothing") {
  struct Case {
    const char *label;
    const wchar_t *library;  // beside this test, copied in as the Vista/7 x86 library
    int failedId;
  };
  const Case cases[] = {
      {"without 101", L"faults\\FaultResNo101.dll", 101},
      {"without 104", L"faults\\FaultResNo104.dll", 104},
      {"cut in its headers", L"faults\\FaultResCut-header.dll", 101},
      {"cut in half", L"faults\\FaultResCut-half.dll", 101},
      {"last 16 bytes cut", L"faults\\FaultResCut-tail.dll", 101},
  };
  for (const Case &c : cases) {
    std::string label = c.label;
    CAPTURE(label);
    EarlierMachine machine;
    const MachineState before = ReadMachineState(InstallFolder());
    RunFolder folder(kRunFolder);
    REQUIRE(folder.CopyFromTests(c.library, kLibrary));
    Outcome outcome;
    {
      InstallerRun run(folder.Path(), InstallerRun::InstallerOnly);
      outcome = ClickThrough(run);
    }
    CheckFailedAt(outcome, c.failedId);
    CHECK(Differences(AfterFailureAt(before, c.failedId), ReadMachineState(InstallFolder())) ==
          L"");
  }
}

TEST_CASE("a locked or running program file fails the install at that file and keeps its bytes") {
  enum Lock { Exclusive, SharedWithDelete, Running };
  struct Case {
    const char *label;
    Lock lock;
  };
  const Case cases[] = {
      {"opened by another program, not shared", Exclusive},
      {"opened by another program that lets it be deleted", SharedWithDelete},
      {"a running program", Running},
  };
  for (const Case &c : cases) {
    std::string label = c.label;
    CAPTURE(label);
    EarlierMachine machine;
    const std::wstring panel = InstallFolder() + L"VocaroCPL.exe";
    HANDLE holder = INVALID_HANDLE_VALUE;
    testsupport::Process running;
    MachineState before;
    if (c.lock == Running) {
      REQUIRE(PlaceProbe(panel));
      // As the shell starts it: the quoted path, the install folder to work in.
      REQUIRE(running.Start(panel));
      REQUIRE(WaitFor([&panel] { return FileExists(panel + L".started"); }, 20000));
      before = ReadMachineState(InstallFolder());
    } else {
      before = ReadMachineState(InstallFolder());  // while the file can still be read
      DWORD share = c.lock == Exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
      holder = CreateFileW(panel.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
      REQUIRE(holder != INVALID_HANDLE_VALUE);
    }
    Outcome outcome;
    {
      RunFolder folder(kRunFolder);
      InstallerRun run(folder.Path());
      outcome = ClickThrough(run);
    }
    // Let go of the file first: a file only marked for deletion goes now.
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    if (running.Held()) running.Terminate(1);
    CheckFailedAt(outcome, 104);
    CHECK(Differences(AfterFailureAt(before, 104), ReadMachineState(InstallFolder())) == L"");
    DeleteFileW((panel + L".started").c_str());
  }
}

TEST_CASE("an install folder that cannot be made fails at the INF and nothing is written elsewhere") {
  SUBCASE("a file of that name is in Program Files") {
    EarlierMachine machine;
    std::wstring folder = InstallFolder();
    DeleteFileW((folder + L"notes.txt").c_str());
    ClearInstallation();  // no earlier folder: a file takes its name
    REQUIRE_FALSE(FileExists(folder));
    std::wstring asFile = folder.substr(0, folder.size() - 1);
    REQUIRE(WriteFileText(asFile, "a file named like the folder"));
    const MachineState before = ReadMachineState(InstallFolder());
    Outcome outcome;
    {
      RunFolder run(kRunFolder);
      InstallerRun installer(run.Path());
      outcome = ClickThrough(installer);
      CHECK(StrayFiles(run.Path()).empty());
    }
    CheckFailedAt(outcome, 101);
    CHECK(ReadFileText(asFile) == "a file named like the folder");
    CHECK(Differences(before, ReadMachineState(InstallFolder())) == L"");
    DeleteFileW(asFile.c_str());
  }
  SUBCASE("Program Files names a folder that does not exist") {
    EarlierMachine machine;
    const std::wstring defaultFolder = InstallFolder();
    const MachineState before = ReadMachineState(defaultFolder);
    const std::wstring nowhere = L"C:\\vocaro-nowhere";
    DeleteTree(nowhere);
    Outcome outcome;
    {
      ProgramFilesOverride programFiles(nowhere + L"\\Program Files");
      REQUIRE(programFiles.Set());
      RunFolder run(kRunFolder);
      {
        InstallerRun installer(run.Path());
        outcome = ClickThrough(installer);
      }
      CHECK(StrayFiles(run.Path()).empty());
    }
    CheckFailedAt(outcome, 101);
    CHECK_FALSE(FileExists(nowhere));
    CHECK(NoPackageFileIn(L"C:\\"));
    CHECK(Differences(before, ReadMachineState(defaultFolder)) == L"");
  }
}

TEST_CASE("a Program Files path close to 260 characters installs whole or fails at the INF") {
  // The install folder is Program Files + "\Vocaro\" (8 more); the INF name,
  // 17 characters, is the longest: at 234 its path is 259 characters.
  // The start entry, the quoted tray path (Program Files + 24 characters), is
  // refused by the registry class above 254 characters: from 231 on the files
  // and the driver are installed and the last step fails.
  enum Result { Installs, FailsAtEntry, FailsAtInf };
  struct Case {
    size_t length;
    Result result;
  };
  const Case cases[] = {{230, Installs},   {231, FailsAtEntry}, {234, FailsAtEntry},
                        {235, FailsAtInf}, {251, FailsAtInf},   {253, FailsAtInf},
                        {259, FailsAtInf}};
  const std::wstring base = L"C:\\vocaro-long";
  for (const Case &c : cases) {
    CAPTURE(c.length);
    EarlierMachine machine;
    const std::wstring defaultFolder = InstallFolder();
    const MachineState defaultBefore = ReadMachineState(defaultFolder);
    DeleteTree(base);
    const std::wstring programFiles = FolderOfLength(base, c.length, true);
    REQUIRE(programFiles.size() == c.length);
    REQUIRE(FileExists(programFiles));
    {
      ProgramFilesOverride override(programFiles);
      REQUIRE(override.Set());
      const std::wstring folder = programFiles + L"\\Vocaro\\";
      REQUIRE(InstallFolder() == folder);
      RunFolder run(kRunFolder);
      Outcome outcome;
      {
        InstallerRun installer(run.Path());
        outcome = ClickThrough(installer);
      }
      CHECK(StrayFiles(run.Path()).empty());
      std::wstring entry;
      if (c.result == Installs) {
        CAPTURE(outcome.box.log);
        CHECK(outcome.button == L"Install");
        REQUIRE(outcome.boxShown);
        CHECK(outcome.box.text == kDone);
        CHECK(outcome.exitCode == 0);
        for (int id : kPackageIds)
          CHECK(ReadFileText(folder + FileName(id)) == PackageBytes(kLibrary, id));
        CHECK(ReadStartupEntry(entry));
        CHECK(entry == L"\"" + folder + L"VocaroTray.exe\"");
        CHECK(WaitFor([] { return !ProcessIdsNamed(L"VocaroTray.exe").empty(); }, 10000));
        // And out again from the same long folder.
        InstallerRun uninstaller(run.Path());
        Outcome removal = ClickThrough(uninstaller);
        CHECK(removal.button == L"Uninstall");
        REQUIRE(removal.boxShown);
        CHECK(removal.box.text == kDone);
        CHECK_FALSE(FileExists(folder));
        CHECK_FALSE(ReadStartupEntry(entry));
      } else if (c.result == FailsAtEntry) {
        CHECK(outcome.button == L"Install");
        REQUIRE(outcome.boxShown);
        CHECK(outcome.box.text == kFailed);
        CHECK(outcome.box.position == 75);
        CHECK(outcome.exitCode == 1603);
        CHECK(outcome.box.log == outcome.checks + kInstalling + OkLines(105) +
                                     L"Add Starup item Fail!...\r\n");
        for (int id : kPackageIds)
          CHECK(ReadFileText(folder + FileName(id)) == PackageBytes(kLibrary, id));
        CHECK(FileExists(StorePath(L"Vocaro_Vista7.inf")));  // the driver step ran
        CHECK(ReadStartupEntry(entry));
        CHECK(entry == L"\"C:\\Earlier\\VocaroTray.exe\"");  // the old entry stays
        CHECK(ProcessIdsNamed(L"VocaroTray.exe").empty());
      } else {
        CheckFailedAt(outcome, 101);
        // The folder itself may have been made when its own path fits; it holds nothing.
        CHECK(FolderFiles(folder).empty());
        CHECK(FolderFiles(programFiles).empty());
        CHECK(Differences(defaultBefore, ReadMachineState(defaultFolder)) == L"");
      }
    }
    CHECK(NoPackageFileIn(L"C:\\"));
    CHECK(FolderFiles(defaultFolder) == defaultBefore.files);
    testsupport::EndProcessesNamed(L"VocaroTray.exe");
    DeleteTree(base);
  }
}

TEST_CASE("an uninstall with a locked program file finishes; that file and the user's stay") {
  EarlierMachine machine;
  const std::wstring folder = InstallFolder();
  REQUIRE(WriteFileText(folder + L"vocaro.cat", "an earlier catalog"));
  REQUIRE(WriteFileText(folder + L"VocaroTray.exe", "an earlier tray"));
  REQUIRE(WriteStartupEntry(L"\"" + folder + L"VocaroTray.exe\""));
  MachineState expected = ReadMachineState(folder);
  HANDLE holder = CreateFileW((folder + L"VocaroTray.exe").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(holder != INVALID_HANDLE_VALUE);
  Outcome outcome;
  {
    RunFolder run(kRunFolder);
    InstallerRun installer(run.Path());
    outcome = ClickThrough(installer);
  }
  CloseHandle(holder);
  CHECK(outcome.button == L"Uninstall");
  REQUIRE(outcome.boxShown);
  CHECK(outcome.box.text == kDone);
  CHECK(outcome.box.log == outcome.checks + kInstalling);
  CHECK(outcome.exitCode == 0);
  // Program files that cannot be deleted stay silently, and so does the folder.
  for (const wchar_t *name : {L"Vocaro_Vista7.inf", L"vocaro.cat", L"Vocaro.sys", L"VocaroCPL.exe"})
    expected.files.erase(name);
  expected.run.erase(L"VocaroTray");
  CHECK(Differences(expected, ReadMachineState(folder)) == L"");
}
