// tests/support/PrintableText.h
// Wide texts in failure messages, which print 8-bit text.
#pragma once
#include <string>

namespace testsupport {

// Printable ASCII as is, every other character as \uXXXX.
std::string Printable(const std::wstring &text);

}  // namespace testsupport
