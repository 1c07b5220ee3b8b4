// tests/installer/StartupEntryTest.cpp
// The tray's start entry in the machine's Run key: written with the quoted
// tray path and the tray started, deleted again, and the failures with and
// without their log lines.
#include <doctest/doctest.h>
#include <windows.h>
#include <map>
#include <string>
#include <vector>

#include "Probe.h"
#include "SystemTestSupport.h"
#include "installer/files/PackageLayout.h"
#include "installer/files/StartupEntry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/RunKey.h"

using testsupport::CreateRegistryKey;
using testsupport::DeleteRegistryValue;
using testsupport::FileExists;
using testsupport::ReadRunValue;
using testsupport::ReadRunValues;
using testsupport::RegistryKeyExists;
using testsupport::WriteRegistryValue;

namespace {

// The Run key's values as they are, put back when the test ends (the key
// recreated if a test deleted it).
class RunKeyGuard {
 public:
  RunKeyGuard() { ReadRunValues(values_); }
  ~RunKeyGuard() {
    if (!CreateRegistryKey(HKEY_LOCAL_MACHINE, kRunKeyPath)) return;
    DeleteRegistryValue(HKEY_LOCAL_MACHINE, kRunKeyPath, kStartupValueName);
    for (const auto &value : values_)
      WriteRegistryValue(HKEY_LOCAL_MACHINE, kRunKeyPath, value.first.c_str(), value.second.type,
                         value.second.bytes.data(), static_cast<DWORD>(value.second.bytes.size()));
  }
  RunKeyGuard(const RunKeyGuard &) = delete;
  RunKeyGuard &operator=(const RunKeyGuard &) = delete;

 private:
  std::map<std::wstring, testsupport::RegistryValue> values_;
};

bool RunKeyExists() { return RegistryKeyExists(HKEY_LOCAL_MACHINE, kRunKeyPath); }

// The "VocaroTray" value; present is false when it is not there.
std::wstring StartupValue(bool &present, DWORD &type) {
  std::wstring data;
  present = ReadRunValue(kStartupValueName, type, data);
  return data;
}

// The Run key as an install finds it: there, without our value.
void EnsureRunKey() {
  REQUIRE(CreateRegistryKey(HKEY_LOCAL_MACHINE, kRunKeyPath));
  DeleteRegistryValue(HKEY_LOCAL_MACHINE, kRunKeyPath, kStartupValueName);
}

}  // namespace

TEST_CASE("the install writes the quoted tray path and starts the tray from the install folder") {
  RunKeyGuard guard;
  EnsureRunKey();
  ScratchFolder root(L"startup");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  REQUIRE(PlaceProbe(layout.trayPath));
  RecordingLog log;

  CHECK(AddStartupEntry(log, nullptr, layout) != 0);
  CHECK(log.lines.empty());
  bool present = false;
  DWORD type = 0;
  CHECK(StartupValue(present, type) == L"\"" + std::wstring(layout.trayPath) + L"\"");
  CHECK(present);
  CHECK(type == static_cast<DWORD>(REG_SZ));

  ProbeReport tray = WaitForProbeReport(layout.trayPath);
  REQUIRE(tray.present);
  CHECK(SameFolder(tray.folder, layout.installFolder));
  EndProbe(tray.processId);

  // The uninstall deletes it; a second time it is gone and the step fails.
  RecordingLog removal;
  CHECK(RemoveStartupEntry(removal) != 0);
  CHECK(removal.lines.empty());
  StartupValue(present, type);
  CHECK_FALSE(present);
  CHECK(RunKeyExists());

  RecordingLog again;
  CHECK(RemoveStartupEntry(again) == 0);
  CHECK(again.lines == std::vector<std::wstring>{L"Remove Starup item Fail!...\r\n"});
}

TEST_CASE("a tray that cannot be started fails the install; the entry stays") {
  RunKeyGuard guard;
  EnsureRunKey();
  ScratchFolder root(L"startup-notray");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  RecordingLog log;

  // A VocaroTray.exe elsewhere (beside this program in the build) is not
  // started. The shell reports the missing file in a box of its own.
  DialogCloser closer;
  CHECK(AddStartupEntry(log, nullptr, layout) == 0);
  CHECK(closer.Closed() >= 1);
  CHECK(log.lines == std::vector<std::wstring>{L"Run VocaroTray Fail...\r\n"});
  bool present = false;
  DWORD type = 0;
  CHECK(StartupValue(present, type) == L"\"" + std::wstring(layout.trayPath) + L"\"");
  CHECK(present);
}

TEST_CASE("a tray path too long for the registry value fails with its log line") {
  RunKeyGuard guard;
  EnsureRunKey();
  // 255 characters of tray path: quoted, more than the 254 WriteString takes.
  std::wstring programFiles = L"C:\\" + std::wstring(255 - 3 - 22, L'p');
  PackageLayout layout(OS_WIN7, false, L"C:\\setup", programFiles.c_str());
  REQUIRE(wcslen(layout.trayPath) == 255u);
  RecordingLog log;
  CHECK(AddStartupEntry(log, nullptr, layout) == 0);
  CHECK(log.lines == std::vector<std::wstring>{L"Add Starup item Fail!...\r\n"});
  bool present = true;
  DWORD type = 0;
  StartupValue(present, type);
  CHECK_FALSE(present);
}

TEST_CASE("without the Run key both steps fail without a log line, and nothing is created") {
  RunKeyGuard guard;
  EnsureRunKey();
  REQUIRE(RegDeleteKeyW(HKEY_LOCAL_MACHINE, kRunKeyPath) == ERROR_SUCCESS);
  REQUIRE_FALSE(RunKeyExists());

  ScratchFolder root(L"startup-nokey");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  REQUIRE(PlaceProbe(layout.trayPath));
  RecordingLog log;
  CHECK(AddStartupEntry(log, nullptr, layout) == 0);
  CHECK(RemoveStartupEntry(log) == 0);
  CHECK(log.lines.empty());
  CHECK_FALSE(RunKeyExists());
  // The tray was not started.
  Sleep(300);
  CHECK_FALSE(FileExists(std::wstring(layout.trayPath) + L".started"));
}
