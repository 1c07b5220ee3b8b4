// tests/installer/WideText.h
// Wide texts in doctest's messages (as UTF-8), and a suffix test.
#pragma once
#include <doctest/doctest.h>
#include <windows.h>
#include <string>

namespace doctest {
template <>
struct StringMaker<std::wstring> {
  static String convert(const std::wstring &text) {
    // The length -1 makes both calls count the terminating zero, so utf8 holds it too and c_str()
    // below drops it. A failed conversion shows as "".
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes > 0 ? static_cast<size_t>(bytes) : 1, '\0');
    if (bytes > 0)
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], bytes, nullptr, nullptr);
    return String(("\"" + std::string(utf8.c_str()) + "\"").c_str());
  }
};
}  // namespace doctest

inline bool EndsWith(const std::wstring &text, const std::wstring &tail) {
  // The size test comes first because the unsigned subtraction would wrap for a tail longer than
  // text.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
