// installer/files/ProgramControl.cpp
#include "installer/files/ProgramControl.h"

#include <cstring>
#include <cwchar>

#include <objbase.h>
#include "core/KernelHandle.h"

namespace {

bool Execute(ULONG mask, HWND owner, const wchar_t *file, const wchar_t *parameters,
             const wchar_t *folder, int show, SHELLEXECUTEINFOW &info) {
  std::memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.fMask = mask;
  info.hwnd = owner;
  info.lpVerb = nullptr;  // the default action
  info.lpFile = file;
  info.lpParameters = parameters;
  info.lpDirectory = folder;
  info.nShow = show;
  return ShellExecuteExW(&info) != 0;
}

}  // namespace

int RunProgram(HWND owner, const wchar_t *file, const wchar_t *parameters,
               const wchar_t *folder) {
  SHELLEXECUTEINFOW info;
  return Execute(0, owner, file, parameters, folder, SW_SHOWNORMAL, info) ? 1 : 0;
}

int RunProgramWithoutUi(const wchar_t *file, const wchar_t *parameters, const wchar_t *folder,
                        int show, DWORD &error) {
  // As ShellExecuteEx asks: COM for the shell extensions it may call, and a
  // wait for the start to finish (SEE_MASK_FLAG_DDEWAIT, later named
  // SEE_MASK_NOASYNC) since the installer may end right after it.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOW info;
  SetLastError(ERROR_SUCCESS);
  const bool started = Execute(SEE_MASK_FLAG_NO_UI | SEE_MASK_FLAG_DDEWAIT, nullptr, file,
                               parameters, folder, show, info);
  // The shell's own code (below 32) when it set no error of the system's.
  error = started ? 0 : GetLastError();
  if (!started && error == ERROR_SUCCESS)
    error = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(info.hInstApp));
  if (SUCCEEDED(com)) CoUninitialize();
  return started ? 1 : 0;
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
