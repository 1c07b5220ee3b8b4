// tests/core/WideFormatTest.cpp
// Bounded wide formatting: always terminated, cut to the capacity, and the
// result says whether it was cut.
#include <doctest/doctest.h>
#include <algorithm>
#include <string>
#include "core/WideFormat.h"

TEST_CASE("a formatted text is cut to the capacity, terminator counted, and says so") {
  struct Case {
    size_t capacity;
    const wchar_t *format;
    int number;
    const wchar_t *expected;
    bool whole;
  };
  const Case cases[] = {
      {128, L"ErrCode(%d)", -1, L"ErrCode(-1)", true},
      {12, L"ErrCode(%d)", -1, L"ErrCode(-1)", true},   // eleven characters and the terminator
      {11, L"ErrCode(%d)", -1, L"ErrCode(-1", false},
      {5, L"%d", 123456, L"1234", false},
      {1, L"%d", 7, L"", false},
      {1, L"", 0, L"", true},
  };
  for (const Case &c : cases) {
    CAPTURE(c.capacity);
    wchar_t text[128];
    std::fill(text, text + 128, L'#');
    CHECK(FormatWide(text, c.capacity, c.format, c.number) == c.whole);
    CHECK(std::wstring(text) == c.expected);
  }
}

TEST_CASE("a capacity of 0 writes nothing") {
  wchar_t text[4] = L"old";
  CHECK_FALSE(FormatWide(text, 0, L"%d", 1));
  CHECK(std::wstring(text) == L"old");
  CHECK_FALSE(FormatWide(nullptr, 16, L"%d", 1));
}
