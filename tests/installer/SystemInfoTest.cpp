// tests/installer/SystemInfoTest.cpp
// The version classification and the operating-system check as rules of
// their inputs, and the system folders.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>

#include "SystemTestSupport.h"
#include "installer/system/SystemFolders.h"
#include "installer/system/SystemInfo.h"
#include "tests/support/ProgramFolder.h"

using testsupport::ThisProgramFolder;

// Checks the version rules with tables of inputs and results, so no particular Windows is needed
// to run them. ClassifyOsVersion turns major, minor and platform into a code, and
// CheckOperatingSystem turns that code and the WoW64 flag into a description and two flags. The
// edge versions go through both in turn. The folder functions are compared with what the running
// system reports.
TEST_CASE("every version GetVersionExW can report gets its code") {
  struct Case { DWORD major, minor, platform; OsVersionCode code; };
  const DWORD nt = VER_PLATFORM_WIN32_NT, win9x = VER_PLATFORM_WIN32_WINDOWS;
  // The platform decides only for some versions: 4.0 is NT 4 on the NT platform and Windows 95
  // otherwise, while 4.10 is Windows 98 on both. In the 5.x rows only 5.1 is XP and the rest count
  // as 2000; in the 6.x rows only 6.1 is Windows 7 and the rest count as Vista. Majors 7 and 10
  // give OS_LATER.
  const Case cases[] = {
      {0, 0, nt, OS_UNKNOWN},   {3, 51, nt, OS_UNKNOWN},  {4, 1, win9x, OS_UNKNOWN},
      {4, 11, nt, OS_UNKNOWN},  {4, 0, win9x, OS_WIN95},  {4, 0, 0, OS_WIN95},
      {4, 10, win9x, OS_WIN98}, {4, 10, nt, OS_WIN98},    {4, 90, win9x, OS_WINME},
      {4, 0, nt, OS_WINNT4},    {5, 0, nt, OS_WIN2000},   {5, 2, nt, OS_WIN2000},
      {5, 7, nt, OS_WIN2000},   {5, 1, nt, OS_WINXP},     {6, 0, nt, OS_VISTA},
      {6, 2, nt, OS_VISTA},     {6, 3, nt, OS_VISTA},     {6, 1, nt, OS_WIN7},
      {7, 0, nt, OS_LATER},     {10, 0, nt, OS_LATER},
  };
  for (const Case &c : cases) {
    CAPTURE(c.major);
    CAPTURE(c.minor);
    CAPTURE(c.platform);
    CHECK(ClassifyOsVersion(c.major, c.minor, c.platform) == c.code);
  }
}

TEST_CASE("the check accepts 32-bit 2000 and later and refuses 64-bit and older systems") {
  // The texts are compared whole, with the line break and the space before the bracket that only
  // the 32-bit ones have.
  const std::wstring a = L"Windows 2000 | XP (32 Bits )\r\n";
  const std::wstring b = L"Windows Vista | 7 (64 Bits)\r\n";
  const std::wstring c = L"Windows Vista | 7 (32 Bits )\r\n";
  // description is a reference to one of the three strings above, which must therefore outlive the
  // table.
  struct Case { OsVersionCode code; bool wow64; const std::wstring &description; bool supported, legacy; };
  // Codes up to XP get text a whatever the WoW64 flag; from Vista on the flag chooses between b
  // and c. legacy is true only for 2000 and XP without WoW64.
  const Case cases[] = {
      {OS_UNKNOWN, false, a, false, false}, {OS_UNKNOWN, true, a, false, false},
      {OS_WIN95, false, a, false, false},   {OS_WIN98, false, a, false, false},
      {OS_WINME, false, a, false, false},   {OS_WINNT4, false, a, false, false},
      {OS_WINNT4, true, a, false, false},   {OS_WIN2000, false, a, true, true},
      {OS_WINXP, false, a, true, true},     {OS_WIN2000, true, a, false, false},
      {OS_WINXP, true, a, false, false},    {OS_VISTA, true, b, false, false},
      {OS_WIN7, true, b, false, false},     {OS_LATER, true, b, false, false},
      {OS_VISTA, false, c, true, false},    {OS_WIN7, false, c, true, false},
      {OS_LATER, false, c, true, false},
  };
  for (const Case &k : cases) {
    CAPTURE(static_cast<int>(k.code));
    CAPTURE(k.wow64);
    OsCheck check = CheckOperatingSystem(k.code, k.wow64);
    CHECK(check.description == k.description);
    CHECK(check.osSupported == k.supported);
    CHECK(check.legacyPackage == k.legacy);
  }
}

TEST_CASE("the edge versions: 5.2 under WoW64 and 6.2 on 32 bits") {
  // A 64-bit Windows of the XP generation reports 5.2: code 5, refused.
  OsVersionCode xp64 = ClassifyOsVersion(5, 2, VER_PLATFORM_WIN32_NT);
  CHECK(xp64 == OS_WIN2000);
  // The flag alone causes the refusal: the table above accepts the same code, OS_WIN2000, when
  // wow64 is false.
  OsCheck refused = CheckOperatingSystem(xp64, true);
  CHECK(std::wstring(refused.description) == L"Windows 2000 | XP (32 Bits )\r\n");
  CHECK_FALSE(refused.osSupported);
  // 6.2 counts as Vista and passes with the 32-bit Vista/7 description.
  OsCheck passed = CheckOperatingSystem(ClassifyOsVersion(6, 2, VER_PLATFORM_WIN32_NT), false);
  CHECK(std::wstring(passed.description) == L"Windows Vista | 7 (32 Bits )\r\n");
  CHECK(passed.osSupported);
  CHECK_FALSE(passed.legacyPackage);
}

TEST_CASE("the system folders: the installer's, the Windows folder and the INF store") {
  wchar_t installer[MAX_PATH];
  REQUIRE(GetInstallerFolder(installer));
  CHECK(std::wstring(installer) == ThisProgramFolder());
  // This folder comes without a trailing backslash, while GetWindowsFolder below adds one, so code
  // that joins a file name must treat the two differently.
  CHECK(installer[wcslen(installer) - 1] != L'\\');

  wchar_t windows[MAX_PATH];
  REQUIRE(GetWindowsFolder(windows));
  wchar_t expected[MAX_PATH];
  GetWindowsDirectoryW(expected, MAX_PATH);
  CHECK(std::wstring(windows) == std::wstring(expected) + L"\\");

  wchar_t inf[MAX_PATH];
  REQUIRE(GetInfPath(L"oem3.inf", inf));
  CHECK(std::wstring(inf) == std::wstring(expected) + L"\\Inf\\oem3.inf");
  REQUIRE(GetInfPath(L"Vocaro_Vista7.inf", inf));
  CHECK(std::wstring(inf) == std::wstring(expected) + L"\\Inf\\Vocaro_Vista7.inf");

  // A name too long for the path gives false and an empty path, never a cut one.
  std::wstring longName(MAX_PATH, L'x');
  // The name alone fills MAX_PATH before any folder is added. inf still holds the
  // Vocaro_Vista7.inf path, so the empty text below shows that the failure clears it.
  CHECK_FALSE(GetInfPath(longName.c_str(), inf));
  CHECK(inf[0] == 0);
}
