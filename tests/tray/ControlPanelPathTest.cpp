// tests/tray/ControlPanelPathTest.cpp
// The control panel is looked for in the tray's own folder.
#include <doctest/doctest.h>
#include <string>
#include "tray/ControlPanelPath.h"

// Checks that SiblingPath swaps the file name at the end of a module path for another one, keeping
// the folder, be it a drive root, a folder with spaces or a network share. The second case covers
// its failures: a result or a module path that is too long, and a null module.
TEST_CASE("the control panel's path is the tray's folder with VocaroCPL.exe") {
  struct Case {
    const wchar_t *module;
    const wchar_t *expected;
  };
  const Case cases[] = {
      {L"C:\\Program Files\\Vocaro\\VocaroTray.exe", L"C:\\Program Files\\Vocaro\\VocaroCPL.exe"},
      {L"C:\\VocaroTray.exe", L"C:\\VocaroCPL.exe"},
      {L"Z:\\work\\a b\\bin\\VocaroTray.exe", L"Z:\\work\\a b\\bin\\VocaroCPL.exe"},
      {L"\\\\server\\share\\VocaroTray.exe", L"\\\\server\\share\\VocaroCPL.exe"},
  };
  for (const Case &c : cases) {
    wchar_t path[MAX_PATH];
    CHECK(SiblingPath(c.module, kControlPanelFile, path));
    CHECK(std::wstring(path) == c.expected);
  }
}

TEST_CASE("a path that would not fit in MAX_PATH gives nothing") {
  // The folder alone fits; with "\VocaroCPL.exe" it would not.
  std::wstring folder = L"C:\\";
  // With MAX_PATH at 260 the folder has 3 + 248 = 251 characters. "\T.exe" makes 257, which fits;
  // "\VocaroCPL.exe" would make 265.
  folder.append(MAX_PATH - 12, L'd');
  const std::wstring module = folder + L"\\T.exe";
  REQUIRE(module.size() < MAX_PATH);
  // Starts non-empty so that the check for an empty path proves the failing call cleared it.
  wchar_t path[MAX_PATH] = L"old";
  CHECK_FALSE(SiblingPath(module.c_str(), kControlPanelFile, path));
  CHECK(path[0] == L'\0');
  std::wstring tooLong(MAX_PATH, L'x');
  CHECK_FALSE(SiblingPath(tooLong.c_str(), kControlPanelFile, path));
  CHECK_FALSE(SiblingPath(nullptr, kControlPanelFile, path));
}
