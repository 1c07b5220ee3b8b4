// The main job from end to end in a prefix of one Windows version, the row
// of the table below that INSTALLER_TEST_VERSION names (one test per row,
// each in a prefix of its own): the checks with that version's description,
// the package it picks, the install with its "Dump" lines, the driver
// service and the files, on 2000/XP the certificate import; the headset
// plugged in and the tray's push; the control panel opened from the tray's
// "Settings" and a click on Boost Volume pushed; a second run that
// uninstalls and leaves nothing of the package. The XP row runs the
// installer from read-only media (tests/installer/readonly-media makes them),
// with TMP and TEMP naming a folder that does not exist.
#include <doctest/doctest.h>
#include <windows.h>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include "EnvironmentOverride.h"
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "SystemTestSupport.h"
#include "tests/panel/PanelInput.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/UserStore.h"
#include "tests/tray/TrayProcess.h"
#include "WideText.h"
#include "core/KernelHandle.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Poll.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/TopLevelWindows.h"

using testsupport::FileExists;
using testsupport::ProcessIdsNamed;
using testsupport::WaitFor;

namespace {

// What a Windows version is in Wine's prefix and what the installer makes of it.
struct VersionCase {
  const wchar_t *name;  // Wine's name of the version (HKCU\Software\Wine Version)
  DWORD major, minor;   // what GetVersionExW reports there
  bool legacy;          // the 2000/XP package, else the Vista/7 one
  bool readOnlyMedia;   // the installer runs from a folder that cannot be written
  bool missingTemp;     // TMP and TEMP name a folder that does not exist
};

const VersionCase kVersions[] = {
    {L"win2k", 5, 0, true, false, false},
    {L"winxp", 5, 1, true, true, true},
    {L"vista", 6, 0, false, false, false},
    {L"win7", 6, 1, false, false, false},
    {L"win8", 6, 2, false, false, false},
    // Windows 8.1 and later report 6.2 to a program whose manifest names no
    // later system, and the installer's names none.
    {L"win10", 6, 2, false, false, false},
};

const VersionCase &Version() {
  for (const VersionCase &version : kVersions)
    if (std::wstring(version.name) == INSTALLER_TEST_VERSION) return version;
  FAIL("no row for the version " << std::wstring(INSTALLER_TEST_VERSION));
  return kVersions[0];
}

const wchar_t kRunFolder[] = L"C:\\vocaro-flow";

std::wstring Environment(const wchar_t *name) {
  wchar_t value[MAX_PATH] = {};
  DWORD n = GetEnvironmentVariableW(name, value, MAX_PATH);
  return n > 0 && n < MAX_PATH ? value : L"";
}

// The medium and the writable folder behind it, as readonly-media names them.
struct Media {
  std::wstring folder = Environment(L"VOCARO_MEDIA");
  std::wstring stage = Environment(L"VOCARO_MEDIA_STAGE");
  bool Given() const { return !folder.empty() && !stage.empty(); }
};

std::vector<std::wstring> SortedInstallerFiles() {
  std::vector<std::wstring> files = InstallerFiles();
  std::sort(files.begin(), files.end());
  return files;
}
const wchar_t kDone[] = L"Install / Uninstall operation Success!";
const wchar_t kPanelCaption[] = L"VocaroCPL - Control Panel For Vocaro";

std::wstring VersionLine(const VersionCase &version) {
  return version.legacy ? L"Check Version : Windows 2000 | XP (32 Bits )\r\n"
                        : L"Check Version : Windows Vista | 7 (32 Bits )\r\n";
}

const wchar_t *Library(const VersionCase &version) {
  return version.legacy ? L"VocaroRes2000XP.dll" : L"VocaroResVista7x86.dll";
}

std::wstring CheckLog(const VersionCase &version, bool installed, bool deviceFound) {
  return VersionLine(version) + L"Check OS : OK.\r\n" +
         (installed ? L"Check Driver Packet : Installed.\r\n"
                    : L"Check Driver Packet : Not Install.\r\n") +
         (deviceFound ? L"Check Decvice : Found.\r\n" : L"Check Decvice : Not Found.\r\n");
}

std::wstring DumpLines(const VersionCase &version) {
  std::vector<std::wstring> names = PackageFileNames(version.legacy);
  if (version.legacy) {
    names.push_back(L"CertMgr.exe");
    names.push_back(L"orvancodesign.cer");
  }
  std::wstring lines;
  for (const std::wstring &name : names) lines += L"Dump : " + name + L" OK...\r\n";
  return lines;
}

// The log seen at a bar position, or "(not seen)".
std::wstring LogAt(const std::vector<InstallerSnapshot> &seen, int position) {
  for (const InstallerSnapshot &s : seen)
    if (s.position == position) return s.log;
  return L"(not seen)";
}

bool InOrder(const std::vector<InstallerSnapshot> &seen, const std::vector<int> &positions) {
  size_t next = 0;
  for (const InstallerSnapshot &s : seen)
    if (next < positions.size() && s.position == positions[next]) ++next;
  return next == positions.size();
}

std::string AnsiText(const std::vector<unsigned char> &bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::wstring TempFolder() {
  wchar_t temp[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, temp);
  return n > 0 && n < MAX_PATH ? std::wstring(temp, n - 1) : L"";
}

const wchar_t kMissingTemp[] = L"C:\\vocaro-no-temp";

// Where the installer's certificate folder goes when TMP names no folder.
std::wstring WindowsTemp() {
  wchar_t windows[MAX_PATH];
  UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(windows, n) + L"\\Temp" : L"";
}

// The tray's hidden window that the notification area calls back.
HWND TrayCallbackWindow(DWORD process) {
  return testsupport::FindTopLevelWindow(process, {nullptr, L"VocaroFrameworkWindow", false});
}

// The push of the stored settings with nothing stored (both switches off).
std::wstring DefaultsPush() {
  return testsupport::DescribeRequests({testsupport::SetEffects(0), testsupport::Activate()});
}

// The push of a click that switches Boost Volume on over the defaults.
std::wstring BoostOnPush() {
  return testsupport::DescribeRequests({testsupport::SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}),
                                        testsupport::SetEffects(0x4), testsupport::Activate()});
}

}  // namespace

TEST_CASE("the prefix reports its row's Windows version, 32-bit") {
  const VersionCase &version = Version();
  OSVERSIONINFOW info = {};
  info.dwOSVersionInfoSize = sizeof info;
  REQUIRE(GetVersionExW(&info));
  CHECK(info.dwMajorVersion == version.major);
  CHECK(info.dwMinorVersion == version.minor);
  CHECK(info.dwPlatformId == DWORD(VER_PLATFORM_WIN32_NT));
}

TEST_CASE("install, plug in, the tray's push, the control panel from Settings, then uninstall") {
  const VersionCase &version = Version();
  ClearInstallation();
  DeleteDriverService();
  testsupport::DeleteStore();
  REQUIRE(standin::RegisterHeadsets() == L"");
  const std::wstring folder = InstallFolder();
  std::vector<unsigned char> certificate;
  if (version.legacy) {
    certificate = PackageResource(Library(version), 107);
    REQUIRE(!certificate.empty());
    for (const wchar_t *store : {L"root", L"trustedpublisher"})
      RemoveCertificateFromMachineStore(certificate, store);
  }

  // The installer's folder: on read-only media the files are placed behind
  // the medium, which shows them and cannot be written.
  const Media media;
  REQUIRE_MESSAGE(media.Given() == version.readOnlyMedia,
                  "the XP case runs through tests/installer/readonly-media, the others do not");
  const std::wstring runFolder = media.Given() ? media.folder : kRunFolder;
  const InstallerRun::Files files = media.Given() ? InstallerRun::AlreadyThere
                                                  : InstallerRun::WithLibraries;
  if (media.Given()) {
    for (const std::wstring &file : InstallerFiles())
      REQUIRE(CopyFileW(ShippedFile(file.c_str()).c_str(), (media.stage + L"\\" + file).c_str(),
                        FALSE));
    REQUIRE(FolderEntries(media.folder) == SortedInstallerFiles());
    const KernelHandle written(CreateFileW((media.folder + L"\\written.txt").c_str(), GENERIC_WRITE,
                                           0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    REQUIRE_MESSAGE(!written, "the medium can be written");
  }
  const std::wstring installerTemp = version.missingTemp ? WindowsTemp() : TempFolder();
  const std::vector<std::wstring> tempBefore = FolderEntries(installerTemp);

  // First run: the checks, then Install.
  {
    std::vector<std::unique_ptr<EnvironmentOverride>> missingTemp;
    if (version.missingTemp)
      for (const wchar_t *name : {L"TMP", L"TEMP"})
        missingTemp.push_back(std::make_unique<EnvironmentOverride>(name, kMissingTemp));
    InstallerRun run(runFolder, files);
    REQUIRE(run.Started());
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(InOrder(seen, {25, 50, 75, 100}));
    // The first tick only moves the bar; each later one adds its lines first.
    CHECK(LogAt(seen, 25) == L"");
    CHECK(LogAt(seen, 50) == VersionLine(version) + L"Check OS : OK.\r\n");
    CHECK(LogAt(seen, 75) ==
          VersionLine(version) + L"Check OS : OK.\r\nCheck Driver Packet : Not Install.\r\n");
    CHECK(run.Log() == CheckLog(version, false, true));
    CHECK(run.Progress() == 100);
    CHECK(run.ButtonText() == L"Install");
    CHECK(run.ButtonEnabled());
    CHECK(run.GroupText() == L"Process Status");
    // The read-only log takes no tab stop: neither the focus nor a caret is there.
    CHECK(run.Focus() != run.Control(1002));
    CHECK(run.CaretWindow() != run.Control(1002));

    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == std::wstring(kDone));
    CHECK(box.position == 100);
    CHECK(box.log == CheckLog(version, false, true) + L"Installing .... \r\n" + DumpLines(version));
    CHECK(run.WaitExit());
    // Nothing came beside the installer: its folder holds what was placed.
    CHECK(FolderEntries(runFolder) == SortedInstallerFiles());
  }
  // The certificate tool's folder went with the tool.
  CHECK(FolderEntries(installerTemp) == tempBefore);
  CHECK_FALSE(FileExists(kMissingTemp));

  for (const std::wstring &name : PackageFileNames(version.legacy)) {
    CAPTURE(name);
    CHECK(FileExists(folder + name));
  }
  // Wine keeps the INF's own name in the store (Windows would name it oemN.inf).
  CHECK(FileExists(StorePath(PackageFileNames(version.legacy)[0])));
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK(DeviceService(id) == L"Vocaro");
  std::wstring binary = ServiceBinaryPath(L"Vocaro");
  CHECK(binary.find(L"drivers\\Vocaro.sys") != std::wstring::npos);
  std::wstring entry;
  CHECK(ReadStartupEntry(entry));
  CHECK(entry == L"\"" + folder + L"VocaroTray.exe\"");
  CHECK(WaitFor([] { return ProcessIdsNamed(L"VocaroTray.exe").size() == 1; }, 10000));
  const std::vector<DWORD> trays = ProcessIdsNamed(L"VocaroTray.exe");
  const DWORD tray = trays.empty() ? 0 : trays.front();
  REQUIRE(tray != 0);
  CHECK(ProcessImagePath(tray) == folder + L"VocaroTray.exe");
  if (version.legacy) {
    CHECK(CertificateInMachineStore(certificate, L"root"));
    CHECK(CertificateInMachineStore(certificate, L"trustedpublisher"));
  }

  // Wine installs the service but does not start it for a USB device:
  // starting it plugs the headset in; the tray shows its icon and pushes.
  REQUIRE(standin::Plug() == L"");
  HWND callback = nullptr;
  CHECK(WaitFor(
      [&callback, tray] {
        callback = TrayCallbackWindow(tray);
        return callback != nullptr && testsupport::IconShown(callback);
      },
      15000));
  CHECK(testsupport::DescribeRequests(testsupport::WaitForPush(15000)) == DefaultsPush());

  // The tray's menu, then "Settings" (its first item): the installed control
  // panel opens; a click on Boost Volume is stored and sent.
  REQUIRE(callback != nullptr);
  traytest::PostCallback(callback, WM_RBUTTONDOWN);
  HWND menu = testsupport::WaitForMenu(10000);
  REQUIRE(menu != nullptr);
  testsupport::PressKeys(menu, {VK_DOWN, VK_RETURN});
  CHECK(testsupport::WaitForNoMenu());
  HWND panel = nullptr;
  REQUIRE(WaitFor(
      [&panel] {
        panel = FindWindowW(nullptr, kPanelCaption);
        return panel != nullptr && IsWindowVisible(panel);
      },
      15000));
  DWORD panelProcess = 0;
  GetWindowThreadProcessId(panel, &panelProcess);
  CHECK(ProcessImagePath(panelProcess) == folder + L"VocaroCPL.exe");
  REQUIRE(standin::ClearLog() == L"");
  const panel_test::Point boost = panel_test::BoostTogglePoint();
  panel_test::Click(GetDlgItem(panel, 1000), boost.x, boost.y);
  CHECK(testsupport::DescribeRequests(testsupport::WaitForPush(10000)) == BoostOnPush());
  CHECK(testsupport::StoredTextOr(L"Enable") == L"1");

  // The store as Windows would have it: the package INF also as oemN.inf.
  InfStoreFixture store;
  store.Add(L"oem9801.inf", AnsiText(PackageResource(Library(version), 101)));

  // Second run, with the control panel still open: the package is found,
  // Uninstall is offered and removes it all, stopping the panel and the tray.
  {
    InstallerRun run(runFolder, files);
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(run.Log() == CheckLog(version, true, true));
    CHECK(run.ButtonText() == L"Uninstall");
    CHECK(run.ButtonEnabled());
    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == std::wstring(kDone));
    CHECK(box.position == 100);
    CHECK(box.log ==
          CheckLog(version, true, true) + L"Installing .... \r\nDel : oem9801.inf ...OK");
    CHECK(run.WaitExit());
    CHECK(FolderEntries(runFolder) == SortedInstallerFiles());
  }
  // The system removed the INF by its file name: Wine's call leaves the PNF,
  // which Windows removes with it (the installer's own deletion takes both).
  CHECK_FALSE(FileExists(StorePath(L"oem9801.inf")));
  CHECK(FileExists(StorePath(L"oem9801.PNF")));
  for (const std::wstring &name : PackageFileNames(version.legacy))
    CHECK_FALSE(FileExists(folder + name));
  CHECK_FALSE(FileExists(folder));
  CHECK_FALSE(ReadStartupEntry(entry));
  CHECK(ProcessIdsNamed(L"VocaroTray.exe").empty());
  CHECK(ProcessIdsNamed(L"VocaroCPL.exe").empty());
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK_FALSE(DeviceKnown(id));

  ClearInstallation();
  testsupport::DeleteStore();
  if (media.Given())
    for (const std::wstring &file : InstallerFiles())
      DeleteFileW((media.stage + L"\\" + file).c_str());
  REQUIRE(standin::RegisterHeadsets() == L"");
}
