// tests/tools/DeployRun.cpp
// Runs one command line as a deployment tool does (CreateProcessW with the
// whole line, as Programs and Features and management agents run an
// UninstallString), waits for its end and prints "exit <code>" with the full
// 32-bit exit code, which the wine loader's own exit status cuts to 8 bits.
//   DeployRun "<command line>"
// Exits with 0 once the program has ended, 1 when it could not start.
#include <windows.h>
#include <cstdio>
#include <vector>
#include "core/KernelHandle.h"

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: DeployRun \"<command line>\"\n");
    return 1;
  }
  std::vector<wchar_t> line(argv[1], argv[1] + lstrlenW(argv[1]) + 1);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info)) {
    std::fprintf(stderr, "DeployRun: cannot start (error %lu)\n", GetLastError());
    return 1;
  }
  const KernelHandle process(info.hProcess);
  const KernelHandle thread(info.hThread);
  WaitForSingleObject(process.Get(), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.Get(), &code);
  std::printf("exit %lu\n", code);
  return 0;
}
