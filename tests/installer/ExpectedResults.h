// tests/installer/ExpectedResults.h
// Every exit code of the installer with the result line its log ends with,
// written out here as the deployment document's table gives them, so that
// the tests expect them independently of the code that writes them.
#pragma once
#include <string>

struct ExpectedResult {
  int code;
  const char *result;
};

inline constexpr ExpectedResult kExpectedResults[] = {
    {0, "Result: done"},
    {3010, "Result: done; Windows asks for a restart"},
    {1602, "Result: closed before the operation ended"},
    {1618, "Result: another run of the installer is under way; retry later"},
    {1638, "Result: a newer version is installed: nothing was changed"},
    {1603, "Result: the operation failed"},
    {1605, "Result: not installed: nothing to uninstall"},
    {1622, "Result: the log could not be written: nothing was changed"},
    {1633, "Result: this system is not supported"},
    {87, "Result: command-line error"},
};

// The two closing lines of a log for that exit code, from the table; a line
// that says so for a code the table lacks.
inline std::wstring ExpectedResultLines(int code) {
  for (const ExpectedResult &row : kExpectedResults) {
    if (row.code != code) continue;
    std::wstring lines;
    for (const char *c = row.result; *c; ++c) lines += static_cast<wchar_t>(*c);
    return lines + L"\r\nExit code: " + std::to_wstring(code) + L"\r\n";
  }
  return L"(no expected result for exit code " + std::to_wstring(code) + L")\r\n";
}
