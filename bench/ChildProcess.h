// bench/ChildProcess.h
// A program of the build's bin folder started by a benchmark: its windows,
// its CPU time and working set, and its end. The destructor ends a run that
// is still going.
#pragma once
#include <windows.h>
#include <string>

// A path beside this benchmark program (the build's bin folder).
std::wstring BesideThisProgram(const wchar_t *file);

// Polls `condition` until it holds or `milliseconds` have passed; no sleep
// between tries when `spin` is true, else 1 ms.
template <typename Condition>
bool PollFor(Condition condition, DWORD milliseconds, bool spin = false) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(spin ? 0 : 1);
  }
}

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;

  // Starts `file` of the bin folder, with that folder as working directory.
  bool Start(const wchar_t *file);
  bool Running() const;
  DWORD Id() const { return info_.dwProcessId; }

  // A top-level window of this process with that caption (any caption when
  // null) and class (any when null), hidden ones included; null when none.
  HWND FindWindowOf(const wchar_t *caption, const wchar_t *className) const;

  // Kernel plus user time so far, in milliseconds, from GetProcessTimes;
  // negative when unknown. Wine gives 0 for another process.
  double CpuMs() const;
  // The same summed over the process's threads of now (GetThreadTimes, which
  // Wine answers for other processes too); threads that have ended are missed.
  double ThreadsCpuMs() const;
  // The working set now, in KiB; negative when unknown.
  double WorkingSetKiB() const;

  // WM_CLOSE to `window`, then waits for the end; at last TerminateProcess.
  bool Close(HWND window, DWORD milliseconds = 10000);

 private:
  PROCESS_INFORMATION info_ = {};
};
