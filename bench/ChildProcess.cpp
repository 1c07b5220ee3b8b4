// bench/ChildProcess.cpp
#include "bench/ChildProcess.h"
#include <psapi.h>
#include <tlhelp32.h>
#include <vector>

namespace {

// Starts one program from the folder of this executable and watches it from outside. Start fills
// info_, and a null hProcess there means no child, which the queries answer with null, false or a
// negative figure. Close ends the process but keeps its handles, so its times can still be read
// afterwards; the destructor releases them. Windows are found by walking the desktop's top-level
// windows and comparing process id, caption and class.
std::wstring ThisProgramFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return L".";
  std::wstring folder(path, n);
  size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : folder.substr(0, slash);
}

struct WindowQuery {
  DWORD pid;
  const wchar_t *caption;
  const wchar_t *className;
  HWND found;
};

// TRUE moves the enumeration on to the next window and FALSE ends it, so the first match wins. A
// caption of 128 or more characters is cut by the buffer and cannot match.
BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  WindowQuery &query = *reinterpret_cast<WindowQuery *>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != query.pid) return TRUE;
  if (query.caption != nullptr) {
    wchar_t text[128];
    if (GetWindowTextW(hwnd, text, 128) <= 0 || lstrcmpW(text, query.caption) != 0) return TRUE;
  }
  if (query.className != nullptr) {
    wchar_t name[64];
    if (GetClassNameW(hwnd, name, 64) <= 0 || lstrcmpW(name, query.className) != 0) return TRUE;
  }
  query.found = hwnd;
  return FALSE;
}

double FiletimeMs(const FILETIME &time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 10000.0;  // 100 ns units
}

}  // namespace

std::wstring BesideThisProgram(const wchar_t *file) { return ThisProgramFolder() + L"\\" + file; }

ChildProcess::~ChildProcess() {
  if (info_.hProcess == nullptr) return;
  if (Running()) {
    // TerminateProcess only begins the end of the process, so the wait gives it up to five seconds
    // to finish.
    TerminateProcess(info_.hProcess, 99);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

bool ChildProcess::Start(const wchar_t *file) {
  // One object serves one child: the handle stays set after the child has ended, so a second Start
  // is refused even then.
  if (info_.hProcess != nullptr) return false;
  std::wstring path = BesideThisProgram(file);
  std::wstring folder = ThisProgramFolder();
  // CreateProcessW may write into its command line, hence a mutable, null-terminated buffer. The
  // quotes keep a path with spaces together as one argument.
  std::vector<wchar_t> command;
  command.push_back(L'"');
  command.insert(command.end(), path.begin(), path.end());
  command.push_back(L'"');
  command.push_back(L'\0');
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info_)) {
    // Keeps hProcess null after a failure, which the other methods take as "no child", and lets
    // Start be tried again.
    info_ = PROCESS_INFORMATION();
    return false;
  }
  return true;
}

bool ChildProcess::Running() const {
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND ChildProcess::FindWindowOf(const wchar_t *caption, const wchar_t *className) const {
  if (info_.hProcess == nullptr) return nullptr;
  WindowQuery query = {info_.dwProcessId, caption, className, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

double ChildProcess::ThreadsCpuMs() const {
  if (info_.hProcess == nullptr) return -1.0;
  // A thread snapshot covers the whole system whatever process id is given, so the loop picks out
  // the child's threads by owner.
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1.0;
  double total = 0.0;
  // Tells a true total of 0 ms from the case where no thread's times could be read.
  bool any = false;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != info_.dwProcessId) continue;
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
    if (thread == nullptr) continue;
    FILETIME created, ended, kernel, user;
    if (GetThreadTimes(thread, &created, &ended, &kernel, &user)) {
      total += FiletimeMs(kernel) + FiletimeMs(user);
      any = true;
    }
    CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return any ? total : -1.0;
}

double ChildProcess::CpuMs() const {
  FILETIME created, ended, kernel, user;
  if (info_.hProcess == nullptr ||
      !GetProcessTimes(info_.hProcess, &created, &ended, &kernel, &user))
    return -1.0;
  return FiletimeMs(kernel) + FiletimeMs(user);
}

double ChildProcess::WorkingSetKiB() const {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (info_.hProcess == nullptr || !GetProcessMemoryInfo(info_.hProcess, &counters, sizeof counters))
    return -1.0;
  return static_cast<double>(counters.WorkingSetSize) / 1024.0;
}

bool ChildProcess::Close(HWND window, DWORD milliseconds) {
  if (info_.hProcess == nullptr) return false;
  // Posted, not sent, so a child that has stopped answering cannot block here. With a null window
  // the call just waits for the child to exit by itself.
  if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0) return true;
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, 5000);
  return false;
}
