// tests/tools/InstallerDemo.cpp
// Drives a running VocaroInstaller from the command line, for the demo:
//   InstallerDemo ready   waits until the checks are done, prints the log and the button
//   InstallerDemo click   clicks the button
//   InstallerDemo box     waits for the installer's message box, prints its text and the log
//   InstallerDemo ok      closes that message box and waits until the installer has ended
// Exits with 1 and a message on stderr when what it waits for does not come.
#include <windows.h>
#include <commctrl.h>
#include <cstdio>
#include <string>
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/TopLevelWindows.h"

using namespace testsupport;

namespace {

HWND Dialog() { return FindWindowW(L"#32770", L"Vocaro Install Tool"); }

// The installer's visible message box, of the dialog's process.
HWND Box(HWND dialog) {
  DWORD processId = 0;
  GetWindowThreadProcessId(dialog, &processId);
  return FindMessageBox(L"VocaroInstaller", processId, true);
}

void PrintLog(HWND dialog) {
  std::wstring log = WindowText(GetDlgItem(dialog, 1002));
  for (size_t at; (at = log.find(L"\r")) != std::wstring::npos;) log.erase(at, 1);
  std::printf("%ls%s", log.c_str(), log.empty() || log.back() == L'\n' ? "" : "\n");
}

int Fail(const char *what) {
  std::fprintf(stderr, "InstallerDemo: %s\n", what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) return Fail("usage: InstallerDemo ready|click|box|ok");
  std::wstring command = argv[1];
  HWND dialog = nullptr;
  if (!WaitFor([&dialog] { return (dialog = Dialog()) != nullptr; }, 20000))
    return Fail("no installer window");
  if (command == L"ready") {
    if (!WaitFor([dialog] { return IsWindowEnabled(GetDlgItem(dialog, 1001)) != 0; }, 20000))
      return Fail("the checks did not end");
    PrintLog(dialog);
    std::printf("button: %ls\n", WindowText(GetDlgItem(dialog, 1001)).c_str());
    return 0;
  }
  if (command == L"click") {
    PostMessageW(GetDlgItem(dialog, 1001), BM_CLICK, 0, 0);
    return 0;
  }
  if (command == L"box" || command == L"ok") {
    HWND box = nullptr;
    if (!WaitFor([&box, dialog] { return (box = Box(dialog)) != nullptr; }, 90000))
      return Fail("no message box");
    if (command == L"box") {
      PrintLog(dialog);
      std::printf("progress: %d\nmessage box: %ls\n",
                  static_cast<int>(SendMessageW(GetDlgItem(dialog, 1003), PBM_GETPOS, 0, 0)),
                  MessageBoxText(box).c_str());
      return 0;
    }
    PressMessageBoxButton(box);
    if (!WaitFor([] { return Dialog() == nullptr; }, 20000))
      return Fail("the installer did not end");
    return 0;
  }
  return Fail("unknown command");
}
