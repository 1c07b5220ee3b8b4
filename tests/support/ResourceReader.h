// tests/support/ResourceReader.h
// The fields of a resource's bytes read in order, as the resource tests read
// dialog templates, icon groups and version records: never past the end.
#pragma once
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// Reads from borrowed bytes (they must outlive the reader), at `at`. A field
// that does not fit reads as 0 and `at` still moves on, so that a check of
// `at <= bytes.size()` shows whether the bytes ran out.
struct ResourceReader {
  const std::vector<unsigned char> &bytes;
  size_t at = 0;

  template <typename T>
  T Take() {
    T value{};
    if (at <= bytes.size() && sizeof value <= bytes.size() - at)
      std::memcpy(&value, &bytes[at], sizeof value);
    at += sizeof value;
    return value;
  }
  // A wide text up to its terminator, which is read too.
  std::wstring Text();
  // A name or ordinal: 0 (none: ""), 0xFFFF and an ordinal ("#n", the number
  // also in `ordinal`), or a wide text.
  std::wstring NameOrOrdinal(WORD *ordinal = nullptr);
  // On to the next multiple of four.
  void AlignDword() { at = (at + 3) & ~size_t(3); }
};

}  // namespace testsupport
