// tests/installer/InstallerRun.cpp
#include "InstallerRun.h"

#include <commctrl.h>

namespace {

const wchar_t kDialogCaption[] = L"Vocaro Install Tool";
const wchar_t kBoxCaption[] = L"VocaroInstaller";

std::wstring WindowText(HWND window) {
  if (!window) return L"";
  // The status log may be long: ask for its length first.
  LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(got));
  return text;
}

struct BoxSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM context) {
  BoxSearch &search = *reinterpret_cast<BoxSearch *>(context);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != search.processId || !IsWindowVisible(window)) return TRUE;
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || WindowText(window) != kBoxCaption) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

// The release folder of the build, where the installer and its libraries
// are taken from, so that what the tests install is what ships. It is a
// folder of the Linux build tree, which Wine shows on Z:.
std::wstring ShippedFolder() {
  std::wstring path = L"Z:";
  for (const char *c = VOCARO_RELEASE_DIR; *c; ++c)
    path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

std::wstring ShippedFile(const wchar_t *name) { return ShippedFolder() + L"\\" + name; }

const std::vector<std::wstring> &InstallerFiles() {
  static const std::vector<std::wstring> files = {L"VocaroInstaller.exe", L"VocaroRes2000XP.dll",
                                                  L"VocaroResVista7x86.dll",
                                                  L"VocaroResVista7x64.dll"};
  return files;
}

InstallerRun::InstallerRun(const std::wstring &folder, Files files) : folder_(folder) {
  if (files != AlreadyThere) ownsFolder_ = CreateDirectoryW(folder_.c_str(), nullptr) != 0;
  size_t count = files == WithLibraries ? InstallerFiles().size() : files == InstallerOnly ? 1 : 0;
  for (size_t i = 0; i < count; ++i) {
    const std::wstring &file = InstallerFiles()[i];
    std::wstring target = folder_ + L"\\" + file;
    if (CopyFileW(ShippedFile(file.c_str()).c_str(), target.c_str(), FALSE))
      copied_.push_back(target);
  }
  std::wstring program = folder_ + L"\\VocaroInstaller.exe";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  std::wstring commandLine = L"\"" + program + L"\"";
  if (CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                     folder_.c_str(), &startup, &info)) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
  }
}

InstallerRun::~InstallerRun() {
  if (process_) {
    // Never leave a box waiting for a person.
    for (int i = 0; i < 5 && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; ++i) {
      BoxSearch search = {processId_, nullptr};
      EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
      if (search.found) PostMessageW(search.found, WM_COMMAND, IDOK, 0);
      else if (dialog_) PostMessageW(dialog_, WM_COMMAND, IDCANCEL, 0);
      WaitForSingleObject(process_, 2000);
    }
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_, 1);
      WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
  }
  for (const std::wstring &file : copied_) DeleteFileW(file.c_str());
  if (ownsFolder_) RemoveDirectoryW(folder_.c_str());
}

HWND InstallerRun::WaitDialog(DWORD ms) {
  if (!process_) return nullptr;
  WaitUntil(
      [this] {
        HWND window = FindWindowW(L"#32770", kDialogCaption);
        DWORD pid = 0;
        if (window) GetWindowThreadProcessId(window, &pid);
        if (window && pid == processId_ && IsWindowVisible(window)) dialog_ = window;
        return dialog_ != nullptr;
      },
      ms);
  return dialog_;
}

HWND InstallerRun::Control(int id) const { return dialog_ ? GetDlgItem(dialog_, id) : nullptr; }

namespace {
GUITHREADINFO ThreadInfo(HWND dialog) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!dialog || !GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) {
    GUITHREADINFO none = {};
    return none;
  }
  return info;
}
}  // namespace

HWND InstallerRun::Focus() const { return ThreadInfo(dialog_).hwndFocus; }

HWND InstallerRun::CaretWindow() const { return ThreadInfo(dialog_).hwndCaret; }

std::wstring InstallerRun::Log() const { return WindowText(Control(1002)); }

int InstallerRun::Progress() const {
  HWND bar = Control(1003);
  return bar ? static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0)) : -1;
}

std::wstring InstallerRun::ButtonText() const { return WindowText(Control(1001)); }

bool InstallerRun::ButtonEnabled() const {
  HWND button = Control(1001);
  return button && IsWindowEnabled(button);
}

std::wstring InstallerRun::GroupText() const { return WindowText(Control(1000)); }

bool InstallerRun::WaitReady(std::vector<InstallerSnapshot> &seen, DWORD ms) {
  if (!WaitDialog()) return false;
  DWORD start = GetTickCount();
  for (;;) {
    // The dialog sets the bar at the end of a tick, after its log lines: a
    // log read between two equal positions belongs to that position.
    int position = Progress();
    std::wstring log = Log();
    if (Progress() == position && (seen.empty() || seen.back().position != position))
      seen.push_back({position, log});
    if (ButtonEnabled()) {
      // The last tick may have come between the reads above.
      if (seen.empty() || seen.back().position != Progress()) seen.push_back({Progress(), Log()});
      return true;
    }
    if (WaitForSingleObject(process_, 0) != WAIT_TIMEOUT) return false;
    if (GetTickCount() - start > ms) return false;
    Sleep(5);
  }
}

void InstallerRun::Click() {
  if (HWND button = Control(1001)) PostMessageW(button, BM_CLICK, 0, 0);
}

void InstallerRun::Close() {
  if (dialog_) PostMessageW(dialog_, WM_COMMAND, IDCANCEL, 0);
}

bool InstallerRun::WaitMessageBox(Box &box, DWORD ms) {
  if (!process_) return false;
  BoxSearch search = {processId_, nullptr};
  bool found = WaitUntil(
      [&search] {
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      ms);
  if (!found) return false;
  box.position = Progress();
  box.log = Log();
  box.text = WindowText(GetDlgItem(search.found, 0xFFFF));
  PostMessageW(search.found, WM_COMMAND, IDOK, 0);
  return true;
}

bool InstallerRun::WaitExit(DWORD ms) {
  return process_ && WaitForSingleObject(process_, ms) == WAIT_OBJECT_0;
}
