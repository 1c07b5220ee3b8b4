// tests/installer/PackageLayoutTest.cpp
// The package layout for each system: the library, the INF name, the install
// folder and the file paths; and the program-files test.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>

#include "SystemTestSupport.h"
#include "installer/files/PackageLayout.h"
#include "tests/support/FileBytes.h"

using testsupport::WriteFileBytes;

// Each row gives one number's name with the legacy flag set and then clear. Only 101, the INF, has
// two names; the other six must ignore the flag.
TEST_CASE("the package files by number") {
  struct Case { int id; const wchar_t *legacy; const wchar_t *vista7; };
  const Case cases[] = {
      {101, L"QX4410_2000XP.inf", L"Vocaro_Vista7.inf"}, {102, L"vocaro.cat", L"vocaro.cat"},
      {103, L"Vocaro.sys", L"Vocaro.sys"},               {104, L"VocaroCPL.exe", L"VocaroCPL.exe"},
      {105, L"VocaroTray.exe", L"VocaroTray.exe"},       {106, L"CertMgr.exe", L"CertMgr.exe"},
      {107, L"orvancodesign.cer", L"orvancodesign.cer"},
  };
  for (const Case &c : cases) {
    CAPTURE(c.id);
    CHECK(std::wstring(PackageFileName(c.id, true)) == c.legacy);
    CHECK(std::wstring(PackageFileName(c.id, false)) == c.vista7);
  }
  // The numbers just outside 101 to 107 give null rather than an empty name, so a caller must test
  // the result before making a string of it.
  CHECK(PackageFileName(100, false) == nullptr);
  CHECK(PackageFileName(108, true) == nullptr);
}

TEST_CASE("the layout of each system: library, INF and paths") {
  struct Case { OsVersionCode code; bool wow64; const wchar_t *library; const wchar_t *inf; DWORD legacy; };
  const Case cases[] = {
      {OS_UNKNOWN, false, L"VocaroRes2000XP.dll", L"QX4410_2000XP.inf", 1},
      {OS_WIN2000, false, L"VocaroRes2000XP.dll", L"QX4410_2000XP.inf", 1},
      {OS_WINXP, false, L"VocaroRes2000XP.dll", L"QX4410_2000XP.inf", 1},
      // A 64-bit XP-generation system still gets the 2000/XP library (and is refused).
      {OS_WINXP, true, L"VocaroRes2000XP.dll", L"QX4410_2000XP.inf", 1},
      {OS_VISTA, false, L"VocaroResVista7x86.dll", L"Vocaro_Vista7.inf", 0},
      {OS_WIN7, false, L"VocaroResVista7x86.dll", L"Vocaro_Vista7.inf", 0},
      {OS_LATER, false, L"VocaroResVista7x86.dll", L"Vocaro_Vista7.inf", 0},
      // The refused 64-bit Vista/7 gets the x64 library.
      {OS_WIN7, true, L"VocaroResVista7x64.dll", L"Vocaro_Vista7.inf", 0},
  };
  // The install folder ends with a backslash, so the file names below are appended to it directly.
  const std::wstring install = L"C:\\Program Files\\Vocaro\\";
  for (const Case &c : cases) {
    CAPTURE(static_cast<int>(c.code));
    CAPTURE(c.wow64);
    PackageLayout layout(c.code, c.wow64, L"C:\\setup", L"C:\\Program Files");
    CHECK(std::wstring(layout.installFolder) == install);
    CHECK(std::wstring(layout.controlPanelPath) == install + L"VocaroCPL.exe");
    CHECK(std::wstring(layout.trayPath) == install + L"VocaroTray.exe");
    // The library is looked for in the setup folder, not the install folder. That folder is passed
    // without a trailing backslash, so the layout has to add one.
    CHECK(std::wstring(layout.libraryPath) == std::wstring(L"C:\\setup\\") + c.library);
    CHECK(std::wstring(layout.infPath) == install + c.inf);
    CHECK(std::wstring(layout.catalogPath) == install + L"vocaro.cat");
    CHECK(std::wstring(layout.driverPath) == install + L"Vocaro.sys");
    CHECK(layout.legacyInf == c.legacy);
    CHECK(std::wstring(layout.FileName(PKG_INF)) == c.inf);
  }
}

TEST_CASE("the install-folder path of each package file; none for the tool and the certificate") {
  // This program folder already ends with a backslash, unlike the one in the case above. The
  // layout must not double it: "D:\Apps\" becomes "D:\Apps\Vocaro\".
  PackageLayout layout(OS_WIN7, false, L"C:\\setup", L"D:\\Apps\\");
  CHECK(std::wstring(layout.installFolder) == L"D:\\Apps\\Vocaro\\");
  // These compare pointers, not text: FilePath has to return the layout's own field, so the result
  // lives no longer than the layout does.
  CHECK(layout.FilePath(PKG_INF) == layout.infPath);
  CHECK(layout.FilePath(PKG_CATALOG) == layout.catalogPath);
  CHECK(layout.FilePath(PKG_DRIVER) == layout.driverPath);
  CHECK(layout.FilePath(PKG_CONTROL_PANEL) == layout.controlPanelPath);
  CHECK(layout.FilePath(PKG_TRAY) == layout.trayPath);
  CHECK(layout.FilePath(PKG_CERT_TOOL) == nullptr);
  CHECK(layout.FilePath(PKG_CERTIFICATE) == nullptr);
  CHECK(layout.FilePath(100) == nullptr);
}

TEST_CASE("the program files count as present only when both exist") {
  ScratchFolder root(L"layout");
  // One scratch folder serves as both the setup folder and the program-files folder, so nothing is
  // written to the real one.
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  CHECK_FALSE(ProgramFilesPresent(layout));  // not even the folder
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  CHECK_FALSE(ProgramFilesPresent(layout));
  REQUIRE(WriteFileBytes(layout.controlPanelPath, {1}));
  CHECK_FALSE(ProgramFilesPresent(layout));
  // An empty file is enough here: the test asks whether the file exists and not what it holds.
  REQUIRE(WriteFileBytes(layout.trayPath, {}));
  CHECK(ProgramFilesPresent(layout));
  // Leaves the tray program alone, the reverse of the control panel alone above, so both halves of
  // the condition are covered.
  REQUIRE(DeleteFileW(layout.controlPanelPath));
  CHECK_FALSE(ProgramFilesPresent(layout));
}
