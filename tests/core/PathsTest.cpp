// tests/core/PathsTest.cpp
// A folder joined with a name, and the running program's path: a path that
// does not fit, or has nothing to start from, is no path.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "core/Paths.h"

// Exercises JoinPath and GetProgramPath with buffers of MAX_PATH characters. Joining is checked
// first for the form of its result, then at the length limit, beyond it and with missing parts,
// where it must fail and empty the buffer. The program's path is compared with what the system
// writes into a larger buffer. Most buffers start as "old", so that leftover text cannot pass for
// a result.
TEST_CASE("a folder and a name join with one backslash") {
  struct Case {
    const wchar_t *folder;
    const wchar_t *name;
    const wchar_t *expected;
  };
  const Case cases[] = {
      {L"C:\\Program Files\\Vocaro", L"VocaroCPL.exe", L"C:\\Program Files\\Vocaro\\VocaroCPL.exe"},
      {L"C:\\Program Files\\Vocaro\\", L"VocaroCPL.exe", L"C:\\Program Files\\Vocaro\\VocaroCPL.exe"},
      {L"C:\\", L"Vocaro.sys", L"C:\\Vocaro.sys"},
      {L"\\\\server\\share", L"vocaro.cat", L"\\\\server\\share\\vocaro.cat"},
      {L"Z:\\a b\\bin", L"Inf", L"Z:\\a b\\bin\\Inf"},
  };
  for (const Case &c : cases) {
    CAPTURE(std::string(c.expected, c.expected + lstrlenW(c.expected)));
    wchar_t path[MAX_PATH] = L"old";
    CHECK(JoinPath(path, c.folder, c.name));
    CHECK(std::wstring(path) == c.expected);
  }
}

TEST_CASE("a join that does not fit, or has no folder or name, gives false and an empty path") {
  // "C:\ddd...d" + "\" + "VocaroCPL.exe" (13) is exactly MAX_PATH - 1 characters.
  const std::wstring fits = L"C:\\" + std::wstring(MAX_PATH - 1 - 3 - 1 - 13, L'd');
  {
    wchar_t path[MAX_PATH];
    // With MAX_PATH at 260 the folder has 3 + 242 = 245 characters; the backslash and the 13 of
    // the name make 259, and the terminator takes the last place.
    REQUIRE(JoinPath(path, fits.c_str(), L"VocaroCPL.exe"));
    CHECK(lstrlenW(path) == MAX_PATH - 1);
  }
  const std::wstring oneMore = fits + L"d";
  const std::wstring tooLong(MAX_PATH, L'x');
  struct Case {
    const char *name;
    const wchar_t *folder;
    const wchar_t *file;
  };
  const Case cases[] = {
      {"one character more than fits", oneMore.c_str(), L"VocaroCPL.exe"},
      {"a folder of MAX_PATH characters", tooLong.c_str(), L"a"},
      {"an empty folder", L"", L"VocaroCPL.exe"},
      {"no folder", nullptr, L"VocaroCPL.exe"},
      {"no name", L"C:\\Vocaro", nullptr},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    wchar_t path[MAX_PATH] = L"old";
    CHECK_FALSE(JoinPath(path, c.folder, c.file));
    // The old text must be gone, so that a caller who overlooks the result does not use a stale
    // path.
    CHECK(path[0] == L'\0');
  }
}

TEST_CASE("the program's path is this test program's full path") {
  wchar_t path[MAX_PATH] = L"old";
  REQUIRE(GetProgramPath(path));
  // Larger than MAX_PATH, so a path cut short by GetProgramPath would differ from this one.
  wchar_t roomy[1024] = {};
  REQUIRE(GetModuleFileNameW(nullptr, roomy, 1024) > 0);
  CHECK(std::wstring(path) == roomy);
  CHECK(std::wstring(path).find(L":\\") == 1);
}
