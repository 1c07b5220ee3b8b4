// tests/support/Process.cpp
#include "tests/support/Process.h"

#include <utility>
#include "tests/support/Poll.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/ProgramFolder.h"

namespace testsupport {

// Owns at most one process, as a handle and its id. Start and Attach fill the pair only while
// nothing is held, and the queries, waits and endings all work from it. The handle stays held
// after the process has ended, so its exit code can still be read. Destruction and move assignment
// terminate a held process that still runs, an attached one as well.
Process::~Process() {
  if (Running()) Terminate();
}

Process::Process(Process &&other) noexcept : handle_(std::move(other.handle_)), id_(other.id_) {
  // The id is a plain number that a move leaves behind, so it is cleared by hand.
  other.id_ = 0;
}

Process &Process::operator=(Process &&other) noexcept {
  // A move onto itself would otherwise terminate the very process it should keep.
  if (this != &other) {
    if (Running()) Terminate();
    handle_ = std::move(other.handle_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

bool Process::Start(const std::wstring &program, const StartOptions &options) {
  if (Held() || program.empty()) return false;
  const bool bareName = program.find_first_of(L"\\/") == std::wstring::npos;
  const std::wstring path = bareName ? BesideThisProgram(program) : program;
  if (path.empty()) return false;
  const std::wstring folder = FolderOf(path);

  std::wstring line = options.quotePath ? L"\"" + path + L"\"" : path;
  if (!options.arguments.empty()) line += L" " + options.arguments;
  // CreateProcessW may write to the command line: a buffer of its own.
  std::vector<wchar_t> command(line.begin(), line.end());
  command.push_back(L'\0');

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  std::vector<wchar_t> desktop(options.desktop.begin(), options.desktop.end());
  desktop.push_back(L'\0');
  if (!options.desktop.empty()) startup.lpDesktop = desktop.data();
  PROCESS_INFORMATION info = {};
  const wchar_t *workingFolder =
      options.inProgramFolder && !folder.empty() ? folder.c_str() : nullptr;
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder, &startup, &info))
    return false;
  KernelHandle thread(info.hThread);  // not needed: closed at once
  handle_ = KernelHandle(info.hProcess);
  id_ = info.dwProcessId;
  return true;
}

bool Process::Attach(DWORD processId) {
  if (Held() || processId == 0) return false;
  // As much access as the system gives: the figures need the first two.
  const DWORD kinds[] = {
      PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE,
      PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE,
      PROCESS_TERMINATE | SYNCHRONIZE,
  };
  // Widest access first, since a process may refuse some rights and grant fewer. Each set keeps
  // SYNCHRONIZE for the waits and PROCESS_TERMINATE for Terminate.
  for (DWORD access : kinds) {
    HANDLE opened = OpenProcess(access, FALSE, processId);
    if (opened == nullptr) continue;
    handle_ = KernelHandle(opened);
    id_ = processId;
    return true;
  }
  return false;
}

bool Process::AttachNamed(const wchar_t *exeName) {
  // An id may have ended since the snapshot, so a failed Attach moves on to the next.
  for (DWORD id : ProcessIdsNamed(exeName))
    if (Attach(id)) return true;
  return false;
}

bool Process::Running() const {
  // A zero timeout only asks for the state. The exit code could not tell, as a program may itself
  // exit with the value of STILL_ACTIVE.
  return Held() && WaitForSingleObject(handle_.Get(), 0) == WAIT_TIMEOUT;
}

DWORD Process::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (Held() && !GetExitCodeProcess(handle_.Get(), &code)) code = STILL_ACTIVE;
  return code;
}

bool Process::WaitForExit(DWORD milliseconds, DWORD *code) const {
  if (!Held() || WaitForSingleObject(handle_.Get(), milliseconds) != WAIT_OBJECT_0) return false;
  if (code != nullptr) *code = ExitCode();
  return true;
}

std::vector<HWND> Process::TopLevelWindows(const WindowMatch &match) const {
  if (!Held()) return {};
  return FindTopLevelWindows(id_, match);
}

HWND Process::TopLevelWindow(const wchar_t *caption, const wchar_t *className) const {
  const std::vector<HWND> found = TopLevelWindows(WindowMatch{caption, className, false});
  return found.empty() ? nullptr : found.front();
}

HWND Process::WaitForWindow(const WindowMatch &match, DWORD milliseconds) const {
  HWND window = nullptr;
  WaitFor(
      [&] {
        const std::vector<HWND> found = TopLevelWindows(match);
        if (!found.empty()) window = found.front();
        // An ended process stops the wait early, with the window still null.
        return window != nullptr || !Running();
      },
      milliseconds);
  return window;
}

bool Process::Close(HWND window, DWORD milliseconds) {
  if (!Held()) return false;
  // Posted rather than sent, so a program that handles no messages cannot block the caller beyond
  // the limit.
  if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitForExit(milliseconds);
}

bool Process::End(HWND window, DWORD milliseconds) {
  if (Close(window, milliseconds)) return true;
  Terminate();
  return false;
}

bool Process::Terminate(UINT exitCode) {
  if (!Held()) return false;
  // TerminateProcess returns before the end is complete, hence the wait. Its result is not needed:
  // for a process already ended the wait succeeds at once.
  TerminateProcess(handle_.Get(), exitCode);
  return WaitForExit(5000);
}

}  // namespace testsupport
