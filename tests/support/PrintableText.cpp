// tests/support/PrintableText.cpp
#include "tests/support/PrintableText.h"

namespace testsupport {

// Escapes by UTF-16 unit, so a character beyond U+FFFF comes out as two escapes.
std::string Printable(const std::wstring &text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (wchar_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    const unsigned code = static_cast<unsigned>(c) & 0xFFFF;
    out += "\\u";
    // Highest four bits first: 0x00E9 gives 0, 0, E, 9.
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
  }
  return out;
}

}  // namespace testsupport
