// tests/support/ResourceReaderTest.cpp
// Fields read in order from a resource's bytes: numbers, texts, names or
// ordinals, alignment, and nothing read past the end.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "tests/support/PrintableText.h"
#include "tests/support/ResourceReader.h"

using testsupport::Printable;
using testsupport::ResourceReader;

TEST_CASE("numbers in order, little-endian; a field past the end reads 0 and moves on") {
  const std::vector<unsigned char> bytes = {0x01, 0x00, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xAB};
  ResourceReader r{bytes};
  CHECK(r.Take<WORD>() == 1);
  CHECK(r.Take<short>() == -1);
  CHECK(r.Take<DWORD>() == 0x12345678u);
  CHECK(r.Take<DWORD>() == 0u);  // one byte left: not read
  CHECK(r.at == 12u);
  CHECK(r.Take<BYTE>() == 0);
  r.AlignDword();
  CHECK(r.at == 16u);
}

TEST_CASE("names or ordinals and texts, also cut off by the end of the bytes") {
  struct Case {
    std::vector<unsigned char> bytes;
    std::wstring name;
    WORD ordinal;
    size_t after;  // where the reader stands afterwards
  };
  const Case cases[] = {
      {{0x00, 0x00, 'x', 0x00}, L"", 0, 2},
      {{0xFF, 0xFF, 0x80, 0x00}, L"#128", 128, 4},
      {{'O', 0x00, 'K', 0x00, 0x00, 0x00, 'z', 0x00}, L"OK", 0, 6},
      {{'O', 0x00, 'K', 0x00}, L"OK", 0, 6},  // no terminator: stops at the end
      {{0xFF, 0xFF}, L"#0", 0, 4},
      {{}, L"", 0, 2},
  };
  for (const Case &c : cases) {
    CAPTURE(Printable(c.name));
    ResourceReader r{c.bytes};
    WORD ordinal = 0;
    CHECK(r.NameOrOrdinal(&ordinal) == c.name);
    CHECK(ordinal == c.ordinal);
    CHECK(r.at == c.after);
    ResourceReader text{c.bytes};
    if (c.bytes.size() < 2 || c.bytes[0] != 0xFF) {
      CHECK(text.Text() == c.name);
      CHECK(text.at == c.after);
    }
  }
}
