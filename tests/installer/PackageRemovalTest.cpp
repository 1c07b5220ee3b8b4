// The first two uninstall steps: devices and package INFs leave the system,
// the package files and the install folder are deleted.
#include <doctest/doctest.h>
#include <windows.h>
#include <setupapi.h>
#include <string>
#include "FakeSetupHost.h"
#include "InfStore.h"
#include "InstallState.h"
#include "StandinClient.h"
#include "installer/setup/DeviceRemoval.h"
#include "installer/files/PackageLayout.h"
#include "installer/files/ProgramFilesRemoval.h"
#include "installer/setup/DriverRemoval.h"
#include "installer/setup/SetupEnum.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

using testsupport::FileExists;
using testsupport::TempFolder;
using testsupport::WriteFileText;

namespace {

void WritePackageFiles(const PackageLayout &layout) {
  CreateDirectoryW(layout.installFolder, nullptr);
  for (int id = PKG_INF; id <= PKG_TRAY; ++id) REQUIRE(WriteFileText(layout.FilePath(id), "x"));
}

}  // namespace

TEST_CASE("several package INFs are all removed, each with its Del text, on one line") {
  RemoveStoreInfsMentioning("orvan");
  InfStoreFixture store;
  store.Add(L"oem9711.inf", InfText("orvan", "MEDIA"));
  store.Add(L"oem9712.inf", InfText("%Maker%", "MEDIA", "orvan Audio"));
  store.Add(L"oem9713.inf", InfText("orvan", "MEDIA"), false);
  store.Add(L"oem9714.inf", InfText("ORVAN", "MEDIA"));   // not the package's
  store.Add(L"oem9715.inf", InfText("Other", "MEDIA"));

  FakeSetupHost host(true);
  CHECK(RemoveDriver(host) == 1);
  for (const wchar_t *name : {L"oem9711.inf", L"oem9712.inf", L"oem9713.inf"}) {
    CAPTURE(std::wstring(name).size());
    CHECK(host.log.find(std::wstring(L"Del : ") + name + L" ...OK") != std::wstring::npos);
    CHECK_FALSE(FileExists(StorePath(name)));
  }
  // The system took each by its file name: under Wine its PNF stays.
  CHECK(FileExists(StorePath(L"oem9711.PNF")));
  CHECK(FileExists(StorePath(L"oem9712.PNF")));
  CHECK(host.log.size() == 3 * std::wstring(L"Del : oem9711.inf ...OK").size());
  CHECK(host.log.find(L"\r\n") == std::wstring::npos);
  CHECK(FileExists(StorePath(L"oem9714.inf")));
  CHECK(FileExists(StorePath(L"oem9715.inf")));
  CHECK_FALSE(host.installed);
}

TEST_CASE("the system is given the INF's file name; its own deletion follows only a refusal") {
  // The call takes the file name and refuses a path. Under Wine it deletes the
  // INF alone (Windows takes the PNF and the driver store's copy too), so a
  // PNF left behind shows that the system removed the INF, and a PNF gone
  // that the fallback did.
  enum Pnf { PnfFile, PnfFolder };
  struct Case {
    const char *label;
    bool infHeld;  // open elsewhere without delete sharing: neither can delete it
    Pnf pnf;
    const wchar_t *text;
    bool infStays, pnfStays;
  };
  const Case cases[] = {
      {"the system removes it", false, PnfFile, L"Del : oem9721.inf ...OK", false, true},
      {"refused, the companion deleted", true, PnfFile, L"Del : oem9721.inf ...OK", true, false},
      // A folder of the companion's name cannot be deleted as a file.
      {"refused, the companion stays", true, PnfFolder, L"Del : oem9721.inf ...Fail", true, true},
  };
  for (const Case &c : cases) {
    CAPTURE(std::string(c.label));
    RemoveStoreInfsMentioning("orvan");
    InfStoreFixture store;
    store.Add(L"oem9721.inf", InfText("orvan", "MEDIA"), c.pnf == PnfFile);
    if (c.pnf == PnfFolder) REQUIRE(CreateDirectoryW(StorePath(L"oem9721.PNF").c_str(), nullptr));
    HANDLE holder = INVALID_HANDLE_VALUE;
    if (c.infHeld) {
      holder = CreateFileW(StorePath(L"oem9721.inf").c_str(), GENERIC_READ, FILE_SHARE_READ,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      REQUIRE(holder != INVALID_HANDLE_VALUE);
    }
    FakeSetupHost host(true);
    RemovePackageInf(host, L"oem9721.inf");
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    CHECK(host.log == c.text);
    CHECK(FileExists(StorePath(L"oem9721.inf")) == c.infStays);
    CHECK(FileExists(StorePath(L"oem9721.PNF")) == c.pnfStays);
  }
}

TEST_CASE("SetupUninstallOEMInfA takes the file name in the INF folder, not a path") {
  RemoveStoreInfsMentioning("orvan");
  InfStoreFixture store;
  store.Add(L"oem9731.inf", InfText("orvan", "MEDIA"));
  store.Add(L"oem9732.inf", InfText("orvan", "MEDIA"));
  CHECK(UninstallOemInf(StorePath(L"oem9732.inf").c_str()) == -9999);
  CHECK(FileExists(StorePath(L"oem9732.inf")));
  CHECK(UninstallOemInf(L"oem9731.inf") == 0);
  CHECK_FALSE(FileExists(StorePath(L"oem9731.inf")));
  CHECK(UninstallOemInf(L"oem9739.inf") == -9999);  // not in the store
}

TEST_CASE("without package INFs and devices the removal writes no Del text") {
  RemoveStoreInfsMentioning("orvan");
  FakeSetupHost host(true);
  CHECK(RemoveDriver(host) == 1);
  CHECK(host.log.empty());
}

TEST_CASE("the supported devices are removed from the system, attached or not") {
  REQUIRE(standin::RegisterHeadsets() == L"");
  for (const wchar_t *id : standin::kHeadsetInstanceIds) REQUIRE(DeviceKnown(id));
  FakeSetupHost host(true);
  CHECK(RemoveDriver(host) == 1);
  CHECK(host.deviceFound);
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK_FALSE(DeviceKnown(id));
  // Later tests of the prefix expect the headsets.
  REQUIRE(standin::RegisterHeadsets() == L"");
}

TEST_CASE("a set without a device removes nothing and reports the failure") {
  DeviceInfoSet set;
  REQUIRE(OpenDeviceByInstanceId(L"USB\\VID_0000&PID_0000\\NONE", nullptr, set) == 0);
  REQUIRE(set.Valid());
  CHECK(RemoveDevices(set.Get()) == -9999);
}

TEST_CASE("the program files and the empty install folder are deleted") {
  TempFolder root(L"vocaro-remove-1");
  REQUIRE(root.Made());
  PackageLayout layout(OS_WIN7, false, root.Path().c_str(), root.Path().c_str());
  WritePackageFiles(layout);
  FakeSetupHost host(true);
  CHECK(RemoveProgramFiles(host, layout) == 1);
  for (int id = PKG_INF; id <= PKG_TRAY; ++id) CHECK_FALSE(FileExists(layout.FilePath(id)));
  CHECK_FALSE(FileExists(layout.installFolder));
  CHECK(host.pumps == 2);
  CHECK(host.log.empty());
}

TEST_CASE("other files keep the install folder, and a locked file stays silently") {
  TempFolder root(L"vocaro-remove-2");
  REQUIRE(root.Made());
  PackageLayout layout(OS_WIN7, false, root.Path().c_str(), root.Path().c_str());
  WritePackageFiles(layout);
  // The INF of the other package name, as after an upgrade from XP.
  std::wstring other = std::wstring(layout.installFolder) + L"QX4410_2000XP.inf";
  REQUIRE(WriteFileText(other, "x"));
  HANDLE locked = CreateFileW(layout.trayPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(locked != INVALID_HANDLE_VALUE);
  FakeSetupHost host(true);
  CHECK(RemoveProgramFiles(host, layout) == 1);
  CloseHandle(locked);
  CHECK(FileExists(layout.trayPath));
  CHECK_FALSE(FileExists(layout.controlPanelPath));
  CHECK_FALSE(FileExists(layout.infPath));
  CHECK(FileExists(other));
  CHECK(FileExists(layout.installFolder));
}
