// tests/installer/InstallerDemo.cpp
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

namespace {

// WM_GETTEXT, not GetWindowTextW: the latter does not ask a control of
// another process for its text.
std::wstring Text(HWND window) {
  wchar_t text[4096] = {};
  if (window) SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
  text[4095] = 0;
  return text;
}

HWND Dialog() { return FindWindowW(L"#32770", L"Vocaro Install Tool"); }

struct BoxSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM context) {
  BoxSearch &search = *reinterpret_cast<BoxSearch *>(context);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (pid == search.processId && IsWindowVisible(window) && std::wstring(name) == L"#32770" &&
      Text(window) == L"VocaroInstaller") {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

HWND Box(HWND dialog) {
  BoxSearch search = {0, nullptr};
  GetWindowThreadProcessId(dialog, &search.processId);
  EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

template <typename Condition>
bool WaitUntil(Condition condition, DWORD ms) {
  DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > ms) return false;
    Sleep(20);
  }
  return true;
}

void PrintLog(HWND dialog) {
  std::wstring log = Text(GetDlgItem(dialog, 1002));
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
  if (!WaitUntil([&dialog] { return (dialog = Dialog()) != nullptr; }, 20000))
    return Fail("no installer window");
  if (command == L"ready") {
    if (!WaitUntil([dialog] { return IsWindowEnabled(GetDlgItem(dialog, 1001)) != 0; }, 20000))
      return Fail("the checks did not end");
    PrintLog(dialog);
    std::printf("button: %ls\n", Text(GetDlgItem(dialog, 1001)).c_str());
    return 0;
  }
  if (command == L"click") {
    PostMessageW(GetDlgItem(dialog, 1001), BM_CLICK, 0, 0);
    return 0;
  }
  if (command == L"box" || command == L"ok") {
    HWND box = nullptr;
    if (!WaitUntil([&box, dialog] { return (box = Box(dialog)) != nullptr; }, 90000))
      return Fail("no message box");
    if (command == L"box") {
      PrintLog(dialog);
      std::printf("progress: %d\nmessage box: %ls\n",
                  static_cast<int>(SendMessageW(GetDlgItem(dialog, 1003), PBM_GETPOS, 0, 0)),
                  Text(GetDlgItem(box, 0xFFFF)).c_str());
      return 0;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    if (!WaitUntil([] { return Dialog() == nullptr; }, 20000)) return Fail("the installer did not end");
    return 0;
  }
  return Fail("unknown command");
}
