// tests/support/VersionRecordTest.cpp
// A version record read as Windows reads it and walked from the resource
// bytes (support_test_child.exe carries one, SupportTestChild.rc); a file
// without one; a record cut short.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/DataFileModule.h"
#include "tests/support/PrintableText.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/VersionRecord.h"

using namespace testsupport;

namespace {

using Texts = std::vector<std::pair<std::wstring, std::wstring>>;
// Checks both readers of version data against the same child program, whose texts are listed here
// in the order the walk must return them. The first two cases go through the Windows API, for a
// file with a record and for files without one. The last walks the raw resource, first whole and
// then cut to every shorter length, using this list as the reference for what may appear.
const Texts kChildTexts = {
    {L"FileDescription", L"Support test child"}, {L"Comments", L""}, {L"InternalName", L"child"}};

std::wstring ChildPath() { return BesideThisProgram(L"support_test_child.exe"); }

}  // namespace

TEST_CASE("a version record's texts by table and name: an empty one is there, a missing one not") {
  const VersionRecord record(ChildPath());
  REQUIRE(record.Read());
  const VS_FIXEDFILEINFO *fixed = record.Fixed();
  REQUIRE(fixed != nullptr);
  // The low half of the version holds its third and fourth numbers, 3 in the high word and 4 in
  // the low one.
  CHECK(fixed->dwFileVersionLS == 0x00030004u);  // 1, 2, 3, 4

  struct Case {
    const wchar_t *table, *name, *text;
    bool found;
  };
  // The empty Comments and the missing ProductName give the same text, so only `found` tells them
  // apart. The last row asks for an existing name in a table that is not there.
  const Case cases[] = {
      {L"040904b0", L"FileDescription", L"Support test child", true},
      {L"040904b0", L"Comments", L"", true},
      {L"040904b0", L"InternalName", L"child", true},
      {L"040904b0", L"ProductName", L"", false},
      {L"040404b0", L"FileDescription", L"", false},
  };
  for (const Case &c : cases) {
    CAPTURE(Printable(c.table));
    CAPTURE(Printable(c.name));
    // Starts as the opposite of the expected answer, so the check below fails if Text does not
    // write it.
    bool found = !c.found;
    CHECK(record.Text(c.table, c.name, &found) == c.text);
    CHECK(found == c.found);
  }
}

TEST_CASE("a file without a version record, and no file, have none of its parts") {
  // The first is this test program itself, which exists but has no record; the second does not
  // exist at all.
  for (const std::wstring &file : {ModuleFileName(), BesideThisProgram(L"missing.exe")}) {
    CAPTURE(Printable(file));
    const VersionRecord record(file);
    CHECK(record.Size() == 0);
    CHECK_FALSE(record.Read());
    CHECK(record.Fixed() == nullptr);
    CHECK(record.Translation() == nullptr);
    bool found = true;
    CHECK(record.Text(L"040904b0", L"FileDescription", &found).empty());
    CHECK_FALSE(found);
  }
}

TEST_CASE("the string tables walked from the resource bytes, also when they are cut short") {
  const std::vector<unsigned char> resource =
      DataFileModule(ChildPath()).Bytes(RT_VERSION, MAKEINTRESOURCEW(1));
  // More than one bare node header, so the cuts below include lengths at which the walk really
  // starts.
  REQUIRE(resource.size() > 6);
  const VersionStrings whole = ReadVersionStrings(resource);
  CHECK(whole.rootKey == L"VS_VERSION_INFO");
  CHECK(whole.tables == std::vector<std::wstring>{L"040904b0"});
  CHECK(whole.texts == kChildTexts);

  // Cut anywhere, the walk gives the first texts, the last one perhaps cut
  // off, and nothing that is not there.
  for (size_t size = 0; size < resource.size(); ++size) {
    CAPTURE(size);
    const VersionStrings cut =
        ReadVersionStrings(std::vector<unsigned char>(resource.begin(), resource.begin() + size));
    // Must stop the test on failure, because the loop below indexes kChildTexts with the same
    // positions.
    REQUIRE(cut.texts.size() <= kChildTexts.size());
    for (size_t i = 0; i < cut.texts.size(); ++i) {
      // Compares only as many characters as the cut key has: a key cut to "File" passes against
      // "FileDescription", while a wrong character or a longer key fails.
      CHECK(kChildTexts[i].first.compare(0, cut.texts[i].first.size(), cut.texts[i].first) == 0);
      CHECK(kChildTexts[i].second.compare(0, cut.texts[i].second.size(), cut.texts[i].second) == 0);
    }
  }
  // With no bytes there is not even a root header, so the result stays empty.
  CHECK(ReadVersionStrings({}).rootKey.empty());
}
