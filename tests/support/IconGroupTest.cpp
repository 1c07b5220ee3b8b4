// tests/support/IconGroupTest.cpp
// An icon group's entries read from its bytes: sizes of 256 stored as 0, the
// image ids, and a group cut short.
#include <doctest/doctest.h>
#include <windows.h>
#include <vector>
#include "tests/support/IconGroup.h"

using testsupport::IconGroup;
using testsupport::ReadIconGroup;

TEST_CASE("an icon group: its type, its count and each entry; a cut-off one gives what it holds") {
  const std::vector<unsigned char> bytes = {
      0, 0, 1, 0, 2, 0,                                           // reserved, type 1, two images
      32, 16, 0, 0, 1, 0, 24, 0, 0x10, 0x20, 0, 0, 7, 0,          // 32 x 16, 24 bits, id 7
      0, 0, 0, 0, 1, 0, 32, 0, 0x00, 0x00, 0x01, 0, 0x34, 0x12};  // 256 x 256, 32 bits, id 0x1234
  const IconGroup group = ReadIconGroup(bytes);
  CHECK(group.type == 1);
  CHECK(group.count == 2);
  REQUIRE(group.entries.size() == 2);
  CHECK(group.entries[0].width == 32);
  CHECK(group.entries[0].height == 16);
  CHECK(group.entries[0].bits == 24);
  CHECK(group.entries[0].id == 7);
  CHECK(group.entries[1].width == 256);
  CHECK(group.entries[1].height == 256);
  CHECK(group.entries[1].bits == 32);
  CHECK(group.entries[1].id == 0x1234);

  // Cut inside the second entry: it is there with the fields beyond the end 0.
  const IconGroup cut = ReadIconGroup(std::vector<unsigned char>(bytes.begin(), bytes.end() - 2));
  CHECK(cut.count == 2);
  REQUIRE(cut.entries.size() == 2);
  CHECK(cut.entries[1].bits == 32);
  CHECK(cut.entries[1].id == 0);
  // Cut after the first: only the first.
  CHECK(ReadIconGroup(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 20)).entries.size() ==
        1);
  // A count far beyond the bytes gives no entries that are not there.
  CHECK(ReadIconGroup({0, 0, 1, 0, 0xFF, 0xFF}).entries.empty());
  CHECK(ReadIconGroup({}).count == 0);
}
