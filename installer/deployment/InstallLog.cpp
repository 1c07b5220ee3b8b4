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

// Makes every folder of the path above its file name that is missing, from
// the top down. The drive ("C:\") or share ("\\server\share\") is not made.
void MakeParentFolders(const wchar_t *path) {
  wchar_t folder[MAX_PATH];
  if (lstrlenW(path) >= MAX_PATH) return;
  lstrcpynW(folder, path, MAX_PATH);
  int start = 0;
  if (folder[0] == L'\\' && folder[1] == L'\\') {
    // Past the server and the share.
    int separators = 0;
    for (start = 2; folder[start] && separators < 2; ++start)
      if (folder[start] == L'\\') ++separators;
  } else if (folder[0] && folder[1] == L':') {
    start = 3;
  }
  for (int i = start; folder[i]; ++i) {
    if (folder[i] != L'\\') continue;
    folder[i] = 0;
    CreateDirectoryW(folder, nullptr);  // an existing folder is fine
    folder[i] = L'\\';
  }
}

const wchar_t *const kInstallSteps[] = {L"writing the package files", L"installing the driver",
                                        L"writing the start entry and starting the tray"};
const wchar_t *const kUninstallSteps[] = {L"removing the devices and the driver package",
                                          L"stopping the programs and deleting their files",
                                          L"removing the start entry"};

}  // namespace

bool InstallLog::Open(const wchar_t *path) {
  if (!path || !path[0]) return false;
  MakeParentFolders(path);
  file_.Reset(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file_) return false;
  atLineStart_ = true;
  if (WriteBytes(file_.Get(), kByteOrderMark, sizeof kByteOrderMark - 1)) return true;
  file_.Reset();
  return false;
}

bool InstallLog::Write(const wchar_t *text) {
  if (!file_ || !text) return false;
  if (!text[0]) return true;
  const int length = lstrlenW(text);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return false;
  std::vector<char> utf8(static_cast<size_t>(bytes));
  if (WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), bytes, nullptr, nullptr) != bytes)
    return false;
  if (!WriteBytes(file_.Get(), utf8.data(), static_cast<DWORD>(bytes))) return false;
  atLineStart_ = text[length - 1] == L'\n';
  return true;
}

void InstallLog::EndLine() {
  if (!atLineStart_) Write(L"\r\n");
}

void InstallLog::WriteResult(int exitCode) {
  EndLine();
  Write(ResultLines(exitCode).c_str());
}

std::wstring LogHeaderLines(const wchar_t *version, const SYSTEMTIME &localTime,
                            const wchar_t *account, const wchar_t *commandLine) {
  wchar_t started[64];
  FormatWide(started, sizeof started / sizeof started[0],
             L"Started: %04u-%02u-%02u %02u:%02u:%02u\r\n", localTime.wYear, localTime.wMonth,
             localTime.wDay, localTime.wHour, localTime.wMinute, localTime.wSecond);
  return std::wstring(L"VocaroInstaller ") + (version ? version : L"") + L"\r\n" + started +
         L"Account: " + (account ? account : L"") + L"\r\n" + L"Command line: " +
         (commandLine ? commandLine : L"") + L"\r\n";
}

const wchar_t *StepDescription(bool uninstall, int number) {
  if (number < 1 || number > 3) return L"";
  return (uninstall ? kUninstallSteps : kInstallSteps)[number - 1];
}

std::wstring FailedStepLine(bool uninstall, int number) {
  const wchar_t *what = StepDescription(uninstall, number);
  if (!what[0]) return L"";
  return L"Failed at step " + std::to_wstring(number) + L": " + what + L"\r\n";
}

std::wstring ResultLines(int exitCode) {
  wchar_t text[128];
  FormatWide(text, sizeof text / sizeof text[0], L"Result: %ls\r\nExit code: %d\r\n",
             ExitCodeMeaning(exitCode), exitCode);
  return text;
}
