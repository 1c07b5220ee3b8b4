// tests/installer/ProbeProcess.cpp
#include "ProbeProcess.h"

#include <vector>

#include "SystemTestSupport.h"

namespace systest {

bool PlaceProbe(const std::wstring &path) {
  return CopyFileW((ProgramFolder() + L"\\installer_test_probe.exe").c_str(), path.c_str(), FALSE) != 0;
}

// CreateProcessW may write to its command line, so it gets a writable, null-terminated copy. If
// the start fails, process_ stays null and Started() is false.
ProbeProcess::ProbeProcess(const std::wstring &path) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  std::vector<wchar_t> commandLine(path.begin(), path.end());
  commandLine.push_back(0);
  if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
  }
}

// TerminateProcess returns before the process is gone, so the wait, at most 5 s, gives it time to
// let go of its executable file.
ProbeProcess::~ProbeProcess() {
  if (!process_) return;
  if (Running()) {
    TerminateProcess(process_, 3);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

// A wait of zero only polls. It cannot mistake a program that exited with code 259 for a running
// one, as a test against STILL_ACTIVE would.
bool ProbeProcess::Running() const {
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

// STILL_ACTIVE is also the answer when no process was started, so check Started() first.
DWORD ProbeProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (process_) GetExitCodeProcess(process_, &code);
  return code;
}

ProbeReport WaitForProbeReport(const std::wstring &probePath) {
  ProbeReport report;
  std::wstring marker = probePath + L".started";
  if (!WaitFor([&] { return FileExists(marker); }, 10000)) return report;
  std::vector<unsigned char> bytes = ReadBytes(marker);
  std::wstring text(reinterpret_cast<const wchar_t *>(bytes.data()), bytes.size() / sizeof(wchar_t));
  size_t first = text.find(L'\n');
  size_t second = first == std::wstring::npos ? first : text.find(L'\n', first + 1);
  // A report without its second line feed is returned with present false and no fields filled.
  if (second == std::wstring::npos) return report;
  report.present = true;
  report.folder = text.substr(0, first);
  report.commandLine = text.substr(first + 1, second - first - 1);
  report.processId = static_cast<DWORD>(wcstoul(text.c_str() + second + 1, nullptr, 10));
  return report;
}

void EndProcess(DWORD processId) {
  // SYNCHRONIZE is needed for the wait below; the right to terminate does not include it.
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
  if (!process) return;
  TerminateProcess(process, 3);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

}  // namespace systest
