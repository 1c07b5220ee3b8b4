// tests/support/ProcessSnapshot.h
// The processes running now, by executable name (the system's process
// snapshot), and ending them.
#pragma once
#include <windows.h>
#include <vector>

namespace testsupport {

// The ids of the running processes with that executable name
// ("VocaroTray.exe", letter case ignored), in the snapshot's order.
std::vector<DWORD> ProcessIdsNamed(const wchar_t *exeName);

// Ends every running process of that name: WM_CLOSE to its first top-level
// window of class `windowClass` (none posted for null), a wait of up to
// `milliseconds`, at last TerminateProcess. The number of processes there were.
int EndProcessesNamed(const wchar_t *exeName, const wchar_t *windowClass = nullptr,
                      DWORD milliseconds = 5000);

}  // namespace testsupport
