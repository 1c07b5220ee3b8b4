// Two releases of different versions, as deployment tools meet them, on the
// system of the prefix (Windows 7, or XP with the 2000/XP package): the
// shipped one (A) and the next one the build makes (B, a later version).
// A then B upgrades to B's files and DisplayVersion, B then A changes
// nothing (1638), B again changes nothing (0); the user's settings stay.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "DeploymentSupport.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "installer/deployment/DeploymentDialog.h"
#include "WideText.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RegistryValues.h"

using testsupport::ProcessIdsNamed;

namespace {

const wchar_t kFolderA[] = L"C:\\vocaro-release-a";
const wchar_t kFolderB[] = L"C:\\vocaro-release-b";
const wchar_t kSettingsKey[] = L"Software\\Vocaro";

// The user's stored settings, none of them a default.
const wchar_t *const kSettings[][2] = {{L"Enable", L"1"}, {L"Surround", L"1"}, {L"Baud3", L"7"}};

std::wstring SettingsDifferences() {
  std::wstring differences;
  for (const auto &setting : kSettings) {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    testsupport::RegistryValue value;
    if (testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kSettingsKey, setting[0], type, bytes))
      value.bytes = bytes;
    if (value.Text() != setting[1])
      differences += std::wstring(setting[0]) + L" is " + value.Text() + L"\n";
  }
  return differences;
}

}  // namespace

TEST_CASE("A then B upgrades to B; B then A gives 1638; B again changes nothing; settings stay") {
  CleanMachine machine;
  REQUIRE(machine.failure == L"");
  ShippedCopy a(kFolderA);
  ShippedCopy b(kFolderB, NextReleaseFolder());
  REQUIRE(a.Placed());
  REQUIRE(b.Placed());
  const std::wstring versionA = ReleaseVersion(ShippedFolder());
  const std::wstring versionB = ReleaseVersion(NextReleaseFolder());
  REQUIRE(versionA != versionB);
  for (const auto &setting : kSettings)
    REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, kSettingsKey, setting[0], setting[1]));

  const WatchedRun run = RunWatched(a.Command(L"/install /quiet"));
  REQUIRE(run.ended);
  REQUIRE(run.exitCode == 0);
  CHECK(InstallDifferences(ShippedFolder()) == L"");

  // B over A: the uninstall's steps, then the install's, in one run.
  CHECK(QuietRunDifferences(b.Command(L"/install /quiet"), L"b.log", 0,
                            CheckLines(true, true) + L"Vocaro " + versionA +
                                L" is installed: it is removed, then " + versionB +
                                L" is installed.\r\nInstalling .... \r\n" + InstallLines()) == L"");
  CHECK(InstallDifferences(NextReleaseFolder()) == L"");
  CHECK(ProcessIdsNamed(L"VocaroTray.exe").size() == 1);
  CHECK(SettingsDifferences() == L"");
  // The upgrade's removal took the headsets out of the system, as the uninstall does.
  REQUIRE(standin::RegisterHeadsets() == L"");

  // A over B: nothing changes.
  const std::wstring stamps = InstallFolderStamps();
  const std::vector<DWORD> trays = ProcessIdsNamed(L"VocaroTray.exe");
  CHECK(QuietRunDifferences(a.Command(L"/install /quiet"), L"a2.log", 1638,
                            CheckLines(true, true) + L"Vocaro " + versionB +
                                L" is installed, newer than this installer's " + versionA +
                                L": nothing was changed.\r\n") == L"");
  CHECK(InstallDifferences(NextReleaseFolder()) == L"");
  CHECK(InstallFolderStamps() == stamps);
  CHECK(ProcessIdsNamed(L"VocaroTray.exe") == trays);

  // B again: complete, nothing changes.
  CHECK(QuietRunDifferences(b.Command(L"/install /quiet"), L"b2.log", 0,
                            CheckLines(true, true) + kAlreadyInstalledLine) == L"");
  CHECK(InstallDifferences(NextReleaseFolder()) == L"");
  CHECK(InstallFolderStamps() == stamps);
  CHECK(ProcessIdsNamed(L"VocaroTray.exe") == trays);
  CHECK(SettingsDifferences() == L"");
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, kSettingsKey);
}
