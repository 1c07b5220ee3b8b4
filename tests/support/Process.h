// tests/support/Process.h
// Another program run or watched by a test: started by name or path, or
// taken by id or executable name; its state, its top-level windows, and its
// end. The destructor ends a run that is still going.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "core/KernelHandle.h"
#include "tests/support/TopLevelWindows.h"

namespace testsupport {

// The exit code a test gives a process it terminates.
constexpr UINT kEndedByTest = 99;

// How Process::Start starts a program.
struct StartOptions {
  // The program's own folder as the working folder, as a shortcut starts it;
  // when false, the test's working folder is inherited.
  bool inProgramFolder = true;
  // The command line: the program's path in quotes, as the shell gives it,
  // or the bare path; `arguments` follow after a space when not empty.
  bool quotePath = true;
  std::wstring arguments;
  // "station\desktop" for STARTUPINFO's lpDesktop; empty: the test's own.
  std::wstring desktop;
};

class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process &) = delete;
  Process &operator=(const Process &) = delete;
  Process(Process &&other) noexcept;
  // Ends the run held before, then takes the other's.
  Process &operator=(Process &&other) noexcept;

  // Starts `program`: a bare file name is taken from this program's folder,
  // a path as it is. False when a process is held already or it cannot start.
  bool Start(const std::wstring &program, const StartOptions &options = StartOptions());
  // Takes the running process of that id (one this test did not start);
  // false when a process is held already or it cannot be opened.
  bool Attach(DWORD processId);
  // Takes the first running process with that executable name ("VocaroTray.exe",
  // letter case ignored); false when there is none.
  bool AttachNamed(const wchar_t *exeName);

  // True while a process is held (started or attached), running or not.
  bool Held() const { return handle_.Valid(); }
  // Borrowed: valid while this owner holds the process.
  HANDLE Handle() const { return handle_.Get(); }
  DWORD Id() const { return id_; }
  bool Running() const;
  // The exit code once it has ended; STILL_ACTIVE while it runs or when
  // nothing is held.
  DWORD ExitCode() const;
  // Waits up to `milliseconds` for the end; the exit code in `code` when it ended.
  bool WaitForExit(DWORD milliseconds, DWORD *code = nullptr) const;

  // The process's top-level windows that match, topmost first, hidden ones
  // included unless the match says otherwise.
  std::vector<HWND> TopLevelWindows(const WindowMatch &match) const;
  // The first with that caption and class (any for null), hidden ones included.
  HWND TopLevelWindow(const wchar_t *caption, const wchar_t *className = nullptr) const;
  // Waits until a matching window exists; null when the time passed or the
  // process ended first.
  HWND WaitForWindow(const WindowMatch &match, DWORD milliseconds = 10000) const;

  // Posts WM_CLOSE to `window` (nothing for null) and waits up to
  // `milliseconds` for the end; true when it ended.
  bool Close(HWND window, DWORD milliseconds = 10000);
  // Close, and TerminateProcess when it has not ended by then; true when it
  // ended of itself.
  bool End(HWND window = nullptr, DWORD milliseconds = 10000);
  // TerminateProcess and a wait of up to 5 s; true when it has ended.
  bool Terminate(UINT exitCode = kEndedByTest);

 private:
  KernelHandle handle_;
  DWORD id_ = 0;
};

}  // namespace testsupport
