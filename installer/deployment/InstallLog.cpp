// installer/deployment/InstallLog.cpp
#include "installer/deployment/InstallLog.h"

#include <windows.h>
#include <vector>
#include "core/WideFormat.h"
#include "installer/deployment/ExitCodes.h"

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool WriteBytes(HANDLE file, const char *bytes, DWORD count) {
  DWORD written = 0;
  return count == 0 || (WriteFile(file, bytes, count, &written, nullptr) && written == count);
}

}  // namespace

bool InstallLog::Open(const wchar_t *path) {
  if (!path || !path[0]) return false;
  file_.Reset(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file_) return false;
  atLineStart_ = true;
  return WriteBytes(file_.Get(), kByteOrderMark, sizeof kByteOrderMark - 1);
}

void InstallLog::Write(const wchar_t *text) {
  if (!file_ || !text || !text[0]) return;
  const int length = lstrlenW(text);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return;
  std::vector<char> utf8(static_cast<size_t>(bytes));
  if (WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr, nullptr) != bytes)
    return;
  if (WriteBytes(file_.Get(), utf8.data(), static_cast<DWORD>(bytes)))
    atLineStart_ = text[length - 1] == L'\n';
}

void InstallLog::EndLine() {
  if (!atLineStart_) Write(L"\r\n");
}

void InstallLog::WriteResult(int exitCode) {
  EndLine();
  Write(ResultLines(exitCode).c_str());
}

std::wstring ResultLines(int exitCode) {
  wchar_t text[128];
  FormatWide(text, sizeof text / sizeof text[0], L"Result: %ls\r\nExit code: %d\r\n",
             ExitCodeMeaning(exitCode), exitCode);
  return text;
}
