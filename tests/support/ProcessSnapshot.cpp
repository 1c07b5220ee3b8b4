// tests/support/ProcessSnapshot.cpp
#include "tests/support/ProcessSnapshot.h"

#include <tlhelp32.h>
#include "core/KernelHandle.h"
#include "tests/support/Process.h"

namespace testsupport {

// Lists processes by comparing names in a system snapshot, then ends the matches one after
// another, each through a temporary Process.
std::vector<DWORD> ProcessIdsNamed(const wchar_t *exeName) {
  std::vector<DWORD> ids;
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return ids;
  PROCESSENTRY32W entry = {};
  // Process32FirstW fails unless the size is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
       more = Process32NextW(snapshot.Get(), &entry))
    if (lstrcmpiW(entry.szExeFile, exeName) == 0) ids.push_back(entry.th32ProcessID);
  return ids;
}

int EndProcessesNamed(const wchar_t *exeName, const wchar_t *windowClass, DWORD milliseconds) {
  const std::vector<DWORD> ids = ProcessIdsNamed(exeName);
  for (DWORD id : ids) {
    Process process;
    // Ended since the snapshot or not to be opened: skipped, yet still counted in the result.
    if (!process.Attach(id)) continue;
    HWND window = windowClass != nullptr ? process.TopLevelWindow(nullptr, windowClass) : nullptr;
    // Without a window nothing asks the program to close, so a limit of 0 terminates it at once.
    process.End(window, window != nullptr ? milliseconds : 0);
  }
  return static_cast<int>(ids.size());
}

}  // namespace testsupport
