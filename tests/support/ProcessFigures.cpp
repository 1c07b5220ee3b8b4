// tests/support/ProcessFigures.cpp
#include "tests/support/ProcessFigures.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace testsupport {

namespace {

// Turns the system's counters for a held process into doubles, with -1.0 where nothing could be
// read. Both CPU figures add kernel and user time through Milliseconds: one asks for the process
// as a whole, the other sums its threads from a snapshot.
double Milliseconds(const FILETIME &time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  // 156250 units make 15.625 ms.
  return static_cast<double>(value.QuadPart) / 10000.0;  // 100 ns units
}

}  // namespace

double ProcessCpuMs(const Process &process) {
  FILETIME created, ended, kernel, user;
  if (!process.Held() || !GetProcessTimes(process.Handle(), &created, &ended, &kernel, &user))
    return -1.0;
  return Milliseconds(kernel) + Milliseconds(user);
}

double ThreadsCpuMs(const Process &process) {
  if (!process.Held()) return -1.0;
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot) return -1.0;
  double total = 0.0;
  // Tells a true total of zero from no thread having been readable.
  bool any = false;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
       more = Thread32Next(snapshot.Get(), &entry)) {
    // A thread snapshot covers the whole system, whatever id it is asked for.
    if (entry.th32OwnerProcessID != process.Id()) continue;
    KernelHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    FILETIME created, ended, kernel, user;
    // A thread that ended after the snapshot cannot be opened or read and adds nothing.
    if (thread && GetThreadTimes(thread.Get(), &created, &ended, &kernel, &user)) {
      total += Milliseconds(kernel) + Milliseconds(user);
      any = true;
    }
  }
  return any ? total : -1.0;
}

double WorkingSetKiB(const Process &process) {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!process.Held() || !GetProcessMemoryInfo(process.Handle(), &counters, sizeof counters))
    return -1.0;
  return static_cast<double>(counters.WorkingSetSize) / 1024.0;
}

}  // namespace testsupport
