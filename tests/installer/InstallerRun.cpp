// tests/installer/InstallerRun.cpp
#include "InstallerRun.h"

#include <commctrl.h>
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/TopLevelWindows.h"

using namespace testsupport;

namespace {

const wchar_t kDialogCaption[] = L"Vocaro Install Tool";
const wchar_t kBoxCaption[] = L"VocaroInstaller";

}  // namespace

// The release folder of the build, where the installer and its libraries
// are taken from, so that what the tests install is what ships. It is a
// folder of the Linux build tree, which Wine shows on Z:.
namespace {
std::wstring OnDriveZ(const char *linuxPath) {
  std::wstring path = L"Z:";
  for (const char *c = linuxPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}
}  // namespace

std::wstring ShippedFolder() { return OnDriveZ(VOCARO_RELEASE_DIR); }

std::wstring NextReleaseFolder() { return OnDriveZ(VOCARO_NEXT_RELEASE_DIR); }

std::wstring ShippedFile(const wchar_t *name) { return ShippedFolder() + L"\\" + name; }

const std::vector<std::wstring> &InstallerFiles() {
  static const std::vector<std::wstring> files = {L"VocaroInstaller.exe", L"VocaroRes2000XP.dll",
                                                  L"VocaroResVista7x86.dll",
                                                  L"VocaroResVista7x64.dll"};
  return files;
}

InstallerRun::InstallerRun(const std::wstring &folder, Files files,
                           const std::wstring &arguments)
    : folder_(folder) {
  if (files != AlreadyThere) ownsFolder_ = CreateDirectoryW(folder_.c_str(), nullptr) != 0;
  size_t count = files == WithLibraries ? InstallerFiles().size() : files == InstallerOnly ? 1 : 0;
  for (size_t i = 0; i < count; ++i) {
    const std::wstring &file = InstallerFiles()[i];
    std::wstring target = folder_ + L"\\" + file;
    if (CopyFileW(ShippedFile(file.c_str()).c_str(), target.c_str(), FALSE))
      copied_.push_back(target);
  }
  // Started as the shell starts it: the quoted path, its own folder as the
  // working folder.
  StartOptions options;
  options.arguments = arguments;
  process_.Start(folder_ + L"\\VocaroInstaller.exe", options);
}

InstallerRun::~InstallerRun() {
  // Never leave a box waiting for a person.
  for (int i = 0; i < 5 && process_.Running(); ++i) {
    if (HWND box = FindMessageBox(kBoxCaption, process_.Id(), true))
      PressMessageBoxButton(box);
    else if (dialog_)
      PostMessageW(dialog_, WM_COMMAND, IDCANCEL, 0);
    process_.WaitForExit(2000);
  }
  if (process_.Running()) process_.Terminate(1);
  for (const std::wstring &file : copied_) DeleteFileW(file.c_str());
  if (ownsFolder_) RemoveDirectoryW(folder_.c_str());
}

HWND InstallerRun::WaitDialog(DWORD ms) {
  if (!dialog_) dialog_ = process_.WaitForWindow({kDialogCaption, L"#32770", true}, ms);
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
    if (!process_.Running()) return false;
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
  if (!Started()) return false;
  HWND found = nullptr;
  auto shown = [&] {
    found = FindMessageBox(kBoxCaption, process_.Id(), true);
    return found != nullptr;
  };
  if (!WaitFor(shown, ms)) return false;
  box.position = Progress();
  box.log = Log();
  box.text = MessageBoxText(found);
  PressMessageBoxButton(found);
  return true;
}

bool InstallerRun::WaitExit(DWORD ms) { return process_.WaitForExit(ms); }
