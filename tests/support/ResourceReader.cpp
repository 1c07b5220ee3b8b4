// tests/support/ResourceReader.cpp
#include "tests/support/ResourceReader.h"

namespace testsupport {

// Decodes wide text by taking 16-bit units up to a zero. A unit that does not fit reads as zero,
// so cut-off text ends there as well.
std::wstring ResourceReader::Text() {
  std::wstring text;
  for (WORD c = Take<WORD>(); c != 0 && at <= bytes.size(); c = Take<WORD>())
    text += static_cast<wchar_t>(c);
  return text;
}

std::wstring ResourceReader::NameOrOrdinal(WORD *ordinal) {
  const WORD first = Take<WORD>();
  if (first == 0xFFFF) {
    const WORD number = Take<WORD>();
    if (ordinal != nullptr) *ordinal = number;
    return L"#" + std::to_wstring(number);
  }
  std::wstring text;
  // `first` is already a character of the name, so the loop starts with it.
  for (WORD c = first; c != 0 && at <= bytes.size(); c = Take<WORD>())
    text += static_cast<wchar_t>(c);
  return text;
}

}  // namespace testsupport
