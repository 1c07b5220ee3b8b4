// tests/faults/ProcessCounts.h
// Handles and memory of another process, for the fault tests' before-and-after
// figures. Windows XP SP1 and later count handles with GetProcessHandleCount;
// under Wine that gives 0, so the count then comes from the system's handle
// list (NtQuerySystemInformation, class 16).
#pragma once
#include <windows.h>
#include <string>

namespace faults {

struct ProcessCounts {
  long handles = -1;        // -1: could not be counted
  size_t workingSet = 0;    // bytes
  size_t privateBytes = 0;  // bytes (PagefileUsage)
  const char *handleSource = "";
};
ProcessCounts CountProcess(HANDLE process, DWORD pid);
std::string Describe(const ProcessCounts &counts);

}  // namespace faults
