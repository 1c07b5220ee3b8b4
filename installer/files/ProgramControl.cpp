// installer/files/ProgramControl.cpp
#include "installer/files/ProgramControl.h"

#include <cstring>
#include <cwchar>

#include "core/KernelHandle.h"

int RunProgram(HWND owner, const wchar_t *file, const wchar_t *parameters,
               const wchar_t *folder) {
  SHELLEXECUTEINFOW info;
  std::memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.fMask = 0;
  info.hwnd = owner;
  info.lpVerb = nullptr;  // the default action
  info.lpFile = file;
  info.lpParameters = parameters;
  info.lpDirectory = folder;
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) ? 1 : 0;
}

int KillProcessByName(const wchar_t *exeName, TerminateFunction terminate) {
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.Valid()) return 0;
  PROCESSENTRY32W entry;
  std::memset(&entry, 0, sizeof entry);
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
       more = Process32NextW(snapshot.Get(), &entry)) {
    if (std::wcscmp(entry.szExeFile, exeName) != 0) continue;
    KernelHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
    if (!process.Valid()) continue;
    // Only a terminated process is waited for: one that refuses (protected,
    // being debugged) would never end, and it is passed over instead.
    if (!terminate(process.Get(), 1)) continue;
    WaitForSingleObject(process.Get(), INFINITE);
    return 1;
  }
  return 0;
}
