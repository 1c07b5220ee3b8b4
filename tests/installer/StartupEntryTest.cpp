// tests/installer/StartupEntryTest.cpp
// The tray's start entry in the machine's Run key: written with the quoted
// tray path and the tray started, deleted again, and the failures with and
// without their log lines.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "ProbeProcess.h"
#include "SystemTestSupport.h"
#include "installer/PackageLayout.h"
#include "installer/StartupEntry.h"

using systest::RecordingLog;
using systest::ScratchFolder;

namespace {

struct RegistryValue {
  std::wstring name;
  DWORD type;
  std::vector<BYTE> data;
};

// The Run key's values as they are, put back when the test ends (the key
// recreated if a test deleted it).
class RunKeyGuard {
 public:
  RunKeyGuard() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    for (DWORD i = 0;; ++i) {
      wchar_t name[256];
      DWORD nameChars = 256, type = 0, bytes = 0;
      if (RegEnumValueW(key, i, name, &nameChars, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS)
        break;
      RegistryValue value{std::wstring(name, nameChars), type, std::vector<BYTE>(bytes + 2)};
      nameChars = 256;
      if (RegEnumValueW(key, i, name, &nameChars, nullptr, &type, value.data.data(), &bytes) ==
          ERROR_SUCCESS) {
        value.data.resize(bytes);
        values_.push_back(value);
      }
    }
    RegCloseKey(key);
  }
  ~RunKeyGuard() {
    HKEY key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
      return;
    RegDeleteValueW(key, kStartupValueName);
    for (const RegistryValue &v : values_)
      RegSetValueExW(key, v.name.c_str(), 0, v.type, v.data.data(), static_cast<DWORD>(v.data.size()));
    RegCloseKey(key);
  }
  RunKeyGuard(const RunKeyGuard &) = delete;
  RunKeyGuard &operator=(const RunKeyGuard &) = delete;

 private:
  std::vector<RegistryValue> values_;
};

bool RunKeyExists() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// The "VocaroTray" value; present is false when it is not there.
std::wstring StartupValue(bool &present, DWORD &type) {
  present = false;
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return L"";
  wchar_t data[600] = {};
  DWORD bytes = sizeof data - sizeof(wchar_t);
  LONG result = RegQueryValueExW(key, kStartupValueName, nullptr, &type,
                                 reinterpret_cast<BYTE *>(data), &bytes);
  RegCloseKey(key);
  present = result == ERROR_SUCCESS;
  return present ? std::wstring(data) : L"";
}

// The Run key as an install finds it: there, without our value.
void EnsureRunKey() {
  HKEY key;
  REQUIRE(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &key, nullptr) == ERROR_SUCCESS);
  RegDeleteValueW(key, kStartupValueName);
  RegCloseKey(key);
}

bool SameFolder(std::wstring a, std::wstring b) {
  while (!a.empty() && a.back() == L'\\') a.pop_back();
  while (!b.empty() && b.back() == L'\\') b.pop_back();
  return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

TEST_CASE("the install writes the quoted tray path and starts the tray from the install folder") {
  RunKeyGuard guard;
  EnsureRunKey();
  ScratchFolder root(L"startup");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  REQUIRE(systest::PlaceProbe(layout.trayPath));
  RecordingLog log;

  CHECK(AddStartupEntry(log, nullptr, layout) != 0);
  CHECK(log.lines.empty());
  bool present = false;
  DWORD type = 0;
  CHECK(StartupValue(present, type) == L"\"" + std::wstring(layout.trayPath) + L"\"");
  CHECK(present);
  CHECK(type == static_cast<DWORD>(REG_SZ));

  systest::ProbeReport tray = systest::WaitForProbeReport(layout.trayPath);
  REQUIRE(tray.present);
  CHECK(SameFolder(tray.folder, layout.installFolder));
  systest::EndProcess(tray.processId);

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
  systest::DialogCloser closer;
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
  REQUIRE(systest::PlaceProbe(layout.trayPath));
  RecordingLog log;
  CHECK(AddStartupEntry(log, nullptr, layout) == 0);
  CHECK(RemoveStartupEntry(log) == 0);
  CHECK(log.lines.empty());
  CHECK_FALSE(RunKeyExists());
  // The tray was not started.
  Sleep(300);
  CHECK_FALSE(systest::FileExists(std::wstring(layout.trayPath) + L".started"));
}
