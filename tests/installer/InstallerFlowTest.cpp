// The real installer from end to end on a machine with both headsets
// registered: the checks, an install, a second run that uninstalls. Built
// for the Windows 7 prefix and, with INSTALLER_TEST_XP, for the Windows XP one.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "WideText.h"
#include "StandinClient.h"

namespace {

#ifdef INSTALLER_TEST_XP
constexpr bool kLegacy = true;
const wchar_t kVersionLine[] = L"Check Version : Windows 2000 | XP (32 Bits )\r\n";
const wchar_t kLibrary[] = L"VocaroRes2000XP.dll";
#else
constexpr bool kLegacy = false;
const wchar_t kVersionLine[] = L"Check Version : Windows Vista | 7 (32 Bits )\r\n";
const wchar_t kLibrary[] = L"VocaroResVista7x86.dll";
#endif

const wchar_t kRunFolder[] = L"C:\\vocaro-flow";
const wchar_t kDone[] = L"Install / Uninstall operation Success!";

std::wstring CheckLog(bool installed, bool deviceFound) {
  return std::wstring(kVersionLine) + L"Check OS : OK.\r\n" +
         (installed ? L"Check Driver Packet : Installed.\r\n"
                    : L"Check Driver Packet : Not Install.\r\n") +
         (deviceFound ? L"Check Decvice : Found.\r\n" : L"Check Decvice : Not Found.\r\n");
}

std::wstring DumpLines() {
  std::vector<std::wstring> names = PackageFileNames(kLegacy);
  if (kLegacy) {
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

bool DriverGotActivate() {
  std::vector<StandinRequest> requests;
  if (standin::ReadLog(requests) != L"") return false;
  for (const StandinRequest &r : requests)
    if (r.code == STANDIN_IOCTL_ACTIVATE) return true;
  return false;
}

std::string AnsiText(const std::vector<unsigned char> &bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST_CASE("install from end to end, then a second run uninstalls") {
  ClearInstallation();
  DeleteDriverService();
  REQUIRE(standin::RegisterHeadsets() == L"");
  const std::wstring folder = InstallFolder();

  // First run: the checks, then Install.
  {
    InstallerRun run(kRunFolder);
    REQUIRE(run.Started());
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(InOrder(seen, {25, 50, 75, 100}));
    // The first tick only moves the bar; each later one adds its lines first.
    CHECK(LogAt(seen, 25) == L"");
    CHECK(LogAt(seen, 50) == std::wstring(kVersionLine) + L"Check OS : OK.\r\n");
    CHECK(LogAt(seen, 75) ==
          std::wstring(kVersionLine) + L"Check OS : OK.\r\nCheck Driver Packet : Not Install.\r\n");
    CHECK(run.Log() == CheckLog(false, true));
    CHECK(run.Progress() == 100);
    CHECK(run.ButtonText() == L"Install");
    CHECK(run.ButtonEnabled());
    CHECK(run.GroupText() == L"Process Status");

    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == kDone);
    CHECK(box.position == 100);
    CHECK(box.log == CheckLog(false, true) + L"Installing .... \r\n" + DumpLines());
    CHECK(run.WaitExit());
    if (kLegacy) {
      CHECK_FALSE(FileExists(std::wstring(kRunFolder) + L"\\CertMgr.exe"));
      CHECK_FALSE(FileExists(std::wstring(kRunFolder) + L"\\orvancodesign.cer"));
    }
  }

  for (const std::wstring &name : PackageFileNames(kLegacy)) {
    CAPTURE(name.size());
    CHECK(FileExists(folder + name));
  }
  // Wine keeps the INF's own name in the store (Windows would name it oemN.inf).
  CHECK(FileExists(StorePath(PackageFileNames(kLegacy)[0])));
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK(DeviceService(id) == L"Vocaro");
  std::wstring binary = ServiceBinaryPath(L"Vocaro");
  CHECK(binary.find(L"drivers\\Vocaro.sys") != std::wstring::npos);
  std::wstring entry;
  CHECK(ReadStartupEntry(entry));
  CHECK(entry == L"\"" + folder + L"VocaroTray.exe\"");
  CHECK(WaitUntil([] { return CountProcesses(L"VocaroTray.exe") == 1; }, 10000));
  if (kLegacy) {
    std::vector<unsigned char> certificate = PackageResource(kLibrary, 107);
    REQUIRE(!certificate.empty());
    CHECK(CertificateInMachineStore(certificate, L"root"));
    CHECK(CertificateInMachineStore(certificate, L"trustedpublisher"));
  }

  // Wine installs the service but does not start it for a USB device:
  // starting it plugs the headset in, and the tray pushes the settings.
  REQUIRE(standin::Plug() == L"");
  CHECK(WaitUntil(DriverGotActivate, 15000));

  // The store as Windows would have it: the package INF also as oemN.inf.
  InfStoreFixture store;
  store.Add(L"oem9801.inf", AnsiText(PackageResource(kLibrary, 101)));
  // The control panel runs too; the uninstall stops it with the tray.
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION panel = {};
  std::wstring panelPath = folder + L"VocaroCPL.exe";
  std::wstring commandLine = L"\"" + panelPath + L"\"";
  if (CreateProcessW(panelPath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                     folder.c_str(), &startup, &panel)) {
    CloseHandle(panel.hThread);
    CloseHandle(panel.hProcess);
  }

  // Second run: the package is found, Uninstall is offered and removes it all.
  {
    InstallerRun run(kRunFolder);
    std::vector<InstallerSnapshot> seen;
    REQUIRE(run.WaitReady(seen));
    CHECK(run.Log() == CheckLog(true, true));
    CHECK(run.ButtonText() == L"Uninstall");
    CHECK(run.ButtonEnabled());
    run.Click();
    InstallerRun::Box box;
    REQUIRE(run.WaitMessageBox(box, 90000));
    CHECK(box.text == kDone);
    CHECK(box.position == 100);
    CHECK(box.log == CheckLog(true, true) + L"Installing .... \r\nDel : oem9801.inf ...OK");
    CHECK(run.WaitExit());
  }
  CHECK_FALSE(FileExists(StorePath(L"oem9801.inf")));
  CHECK_FALSE(FileExists(StorePath(L"oem9801.PNF")));
  for (const std::wstring &name : PackageFileNames(kLegacy)) CHECK_FALSE(FileExists(folder + name));
  CHECK_FALSE(FileExists(folder));
  CHECK_FALSE(ReadStartupEntry(entry));
  CHECK(CountProcesses(L"VocaroTray.exe") == 0);
  CHECK(CountProcesses(L"VocaroCPL.exe") == 0);
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK_FALSE(DeviceKnown(id));

  ClearInstallation();
  REQUIRE(standin::RegisterHeadsets() == L"");
}
