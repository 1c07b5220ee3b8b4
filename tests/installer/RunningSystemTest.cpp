// tests/installer/RunningSystemTest.cpp
// The running system as the installer sees it, and the layout it builds
// there. Built once per prefix: EXPECT_SYSTEM is 7 (32-bit Windows 7), 5
// (Windows XP) or 64 (a 64-bit Windows running this 32-bit program).
#include <doctest/doctest.h>
#include <windows.h>
#include <shlobj.h>
#include <string>

#include "SystemTestSupport.h"
#include "installer/files/PackageLayout.h"
#include "installer/system/SystemInfo.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceBytes.h"

using testsupport::ReadFileBytes;
using testsupport::ResourceBytes;
using testsupport::ThisProgramFolder;

namespace {

struct Expected {
  OsVersionCode code;
  bool wow64;
  const wchar_t *description;
  bool supported;
  bool legacy;
  const wchar_t *library;
  const wchar_t *inf;
};

#if EXPECT_SYSTEM == 7
const Expected kExpected = {OS_WIN7, false, L"Windows Vista | 7 (32 Bits )\r\n", true, false,
                            L"VocaroResVista7x86.dll", L"Vocaro_Vista7.inf"};
#elif EXPECT_SYSTEM == 5
const Expected kExpected = {OS_WINXP, false, L"Windows 2000 | XP (32 Bits )\r\n", true, true,
                            L"VocaroRes2000XP.dll", L"QX4410_2000XP.inf"};
#elif EXPECT_SYSTEM == 64
const Expected kExpected = {OS_WIN7, true, L"Windows Vista | 7 (64 Bits)\r\n", false, false,
                            L"VocaroResVista7x64.dll", L"Vocaro_Vista7.inf"};
#else
#error EXPECT_SYSTEM must be 7, 5 or 64
#endif

}  // namespace

TEST_CASE("the version, the WoW64 answer and the check of the running system") {
  CHECK(GetOsVersionCode() == kExpected.code);
  CHECK(IsWow64() == kExpected.wow64);
  OsCheck check = CheckOperatingSystem();
  CHECK(std::wstring(check.description) == kExpected.description);
  CHECK(check.osSupported == kExpected.supported);
  CHECK(check.legacyPackage == kExpected.legacy);
}

TEST_CASE("the layout picks the system's library beside the program and opens it") {
  REQUIRE(PackageLibrary() == nullptr);
  PackageLayout layout;
  std::wstring folder = ThisProgramFolder();
  CHECK(std::wstring(layout.libraryPath) == folder + L"\\" + kExpected.library);
  CHECK(layout.legacyInf == (kExpected.legacy ? 1u : 0u));

  wchar_t programFiles[MAX_PATH];
  REQUIRE(SHGetSpecialFolderPathW(nullptr, programFiles, CSIDL_PROGRAM_FILES, FALSE));
  std::wstring install = std::wstring(programFiles) + L"\\Vocaro\\";
  CHECK(std::wstring(layout.installFolder) == install);
  CHECK(std::wstring(layout.infPath) == install + kExpected.inf);
  CHECK(std::wstring(layout.trayPath) == install + L"VocaroTray.exe");

  // Loaded even where the check refuses the system (the layout comes first),
  // and as a data file: its resources are there.
  HMODULE library = PackageLibrary();
  REQUIRE(library != nullptr);
  bool found = false;
  std::vector<unsigned char> inf =
      ResourceBytes(library, L"BIN", MAKEINTRESOURCEW(PKG_INF), &found);
  CHECK(found);
  CHECK(inf == ReadFileBytes(StagedFile(kExpected.inf)));

  // A second layout keeps the library of the first.
  PackageLayout again;
  CHECK(PackageLibrary() == library);
}
