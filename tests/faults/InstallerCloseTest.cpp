// The real installer's window closed while its operation runs: right behind
// the click, before the first step, and while the first step writes the
// package (on Windows 2000/XP that step also waits three seconds for the
// certificate tool). The step that runs finishes, no later step starts, no box
// holds the program, it exits with 1602, and nothing else on the machine changes. Built for the
// Windows 7 prefix and, with INSTALLER_TEST_XP, for the Windows XP one.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerMachineState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "WideText.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Poll.h"
#include "tests/support/RunKey.h"

using testsupport::SetRunValue;
using testsupport::WaitFor;
using testsupport::WriteFileText;

namespace {

#ifdef INSTALLER_TEST_XP
constexpr bool kLegacy = true;
const wchar_t kLibrary[] = L"VocaroRes2000XP.dll";
#else
constexpr bool kLegacy = false;
const wchar_t kLibrary[] = L"VocaroResVista7x86.dll";
#endif
const wchar_t kRunFolder[] = L"C:\\vocaro-close";
const wchar_t kOtherValue[] = L"VocaroFaultsOther";

// No installation, the headsets registered, and a few things of the user's.
struct UsedMachine {
  UsedMachine() {
    ClearInstallation();
    REQUIRE(standin::RegisterHeadsets() == L"");
    CreateDirectoryW(InstallFolder().c_str(), nullptr);
    REQUIRE(WriteFileText(InstallFolder() + L"notes.txt", "the user's own notes"));
    REQUIRE(SetRunValue(kOtherValue, L"\"C:\\Other\\tool.exe\""));
  }
  ~UsedMachine() {
    DeleteFileW((InstallFolder() + L"notes.txt").c_str());
    ClearInstallation();
    SetRunValue(kOtherValue, nullptr);
  }
};

// The status log read without waiting on a program that is busy in a step.
bool LogShows(HWND dialog, const wchar_t *text) {
  HWND box = GetDlgItem(dialog, 1002);
  wchar_t buffer[4096] = {};
  DWORD_PTR got = 0;
  if (!box || !SendMessageTimeoutW(box, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer),
                                   SMTO_ABORTIFHUNG, 50, &got))
    return false;
  return std::wstring(buffer).find(text) != std::wstring::npos;
}

std::vector<std::wstring> StrayFiles(const std::wstring &folder) {
  std::vector<std::wstring> stray;
  for (const auto &file : FolderFiles(folder))
    if (file.first != L"VocaroInstaller.exe" && file.first.find(L"VocaroRes") != 0)
      stray.push_back(file.first);
  return stray;
}

}  // namespace

TEST_CASE("a close right behind the click ends the program before the first step") {
  UsedMachine machine;
  const MachineState before = ReadMachineState(InstallFolder());
  {
    RunFolder folder(kRunFolder);
    InstallerRun run(folder.Path());
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    REQUIRE(run.ButtonText() == L"Install");
    // Both are posted to the dialog's thread: the click is handled first.
    run.Click();
    run.Close();
    CHECK(run.WaitExit(20000));  // no box holds it
    CHECK(run.ExitCode() == 1602);  // closed before the operation ended
    CHECK(StrayFiles(folder.Path()).empty());
  }
  CHECK(Differences(before, ReadMachineState(InstallFolder())) == L"");
}

TEST_CASE("a close during the first install step lets it finish and starts no later step") {
  UsedMachine machine;
  MachineState expected = ReadMachineState(InstallFolder());
  std::vector<std::wstring> names = PackageFileNames(kLegacy);
  for (int id = 101; id <= 105; ++id)
    expected.files[names[id - 101]] = PackageBytes(kLibrary, id);
  {
    RunFolder folder(kRunFolder);
    InstallerRun run(folder.Path());
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    HWND dialog = run.WaitDialog();
    run.Click();
    // The first "Dump" line is written inside the step.
    REQUIRE(WaitFor([dialog] { return LogShows(dialog, L"Dump : "); }, 20000));
    run.Close();
    CHECK(run.WaitExit(20000));  // no box holds it
    CHECK(run.ExitCode() == 1602);  // closed before the operation ended
    // The certificate tool and the certificate are gone again: the step ran to its end.
    CHECK(StrayFiles(folder.Path()).empty());
  }
  CHECK(Differences(expected, ReadMachineState(InstallFolder())) == L"");
  if (kLegacy) {
    std::vector<unsigned char> certificate = PackageResource(kLibrary, 107);
    CHECK(CertificateInMachineStore(certificate, L"root"));
    CHECK(CertificateInMachineStore(certificate, L"trustedpublisher"));
  }
}
