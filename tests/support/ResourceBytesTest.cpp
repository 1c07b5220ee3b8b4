// tests/support/ResourceBytesTest.cpp
// A resource read back from a program's file, exactly as the file carries it.
#include <doctest/doctest.h>
#include <windows.h>
#include <utility>
#include <vector>
#include "tests/support/DataFileModule.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceBytes.h"

using namespace testsupport;

// Reads one resource of the helper program beside this one by both routes, ModuleResourceBytes and
// a DataFileModule, and expects the same nine bytes from each. A wrong id, a wrong type and a
// missing file must each give no bytes and `found` false.
TEST_CASE("resource bytes come from the file as it carries them; a missing one is not found") {
  const std::wstring child = BesideThisProgram(L"support_test_child.exe");
  // "Support" without a terminator, then the word 0x0100 (SupportTestChild.rc).
  const std::vector<unsigned char> expected = {'S', 'u', 'p', 'p', 'o', 'r', 't', 0x00, 0x01};

  bool found = false;
  CHECK(ModuleResourceBytes(child, L"BIN", MAKEINTRESOURCEW(101), &found) == expected);
  CHECK(found);
  CHECK(ModuleResourceBytes(child, L"BIN", MAKEINTRESOURCEW(102), &found).empty());
  // `found` was true from the first read, so this also shows that a failing call resets it.
  CHECK_FALSE(found);
  CHECK(ModuleResourceBytes(child, L"PNG", MAKEINTRESOURCEW(101), &found).empty());
  CHECK_FALSE(found);
  CHECK(ModuleResourceBytes(BesideThisProgram(L"missing.exe"), L"BIN", MAKEINTRESOURCEW(101),
                            &found)
            .empty());
  CHECK_FALSE(found);

  DataFileModule module(child);
  REQUIRE(module);
  CHECK(module.Bytes(L"BIN", MAKEINTRESOURCEW(101)) == expected);
  // The move hands the open module over: the source tests false and the target still reads.
  DataFileModule moved(std::move(module));
  CHECK_FALSE(module);
  CHECK(moved.Bytes(L"BIN", MAKEINTRESOURCEW(101), &found) == expected);
  CHECK(found);
}
