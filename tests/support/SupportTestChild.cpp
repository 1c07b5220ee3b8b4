// tests/support/SupportTestChild.cpp
// A program for the support's own tests to start, watch and end; what it
// does is its one argument:
//   window    a hidden window "Support test child"; WM_CLOSE ends it with code 7
//   stubborn  the same window, which ignores WM_CLOSE
//   box       a message box "Support test box"; its answer is the exit code
//   folder    exit code 0 when the working folder is its own folder, else 1
//   quoted    exit code 0 when its command line starts with a quote, else 1
#include <windows.h>
#include <shellapi.h>
#include <cwchar>

namespace {

const wchar_t kClass[] = L"SupportTestChildWindow";
bool g_stubborn = false;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    if (!g_stubborn) PostQuitMessage(7);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int RunWindow() {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClass;
  if (!RegisterClassW(&windowClass)) return 3;
  if (!CreateWindowExW(0, kClass, L"Support test child", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr))
    return 3;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return static_cast<int>(message.wParam);
}

bool InOwnFolder() {
  wchar_t self[MAX_PATH], folder[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  wchar_t *slash = wcsrchr(self, L'\\');
  if (slash == nullptr) return false;
  *slash = 0;
  const DWORD m = GetCurrentDirectoryW(MAX_PATH, folder);
  if (m == 0 || m >= MAX_PATH) return false;
  if (m > 0 && folder[m - 1] == L'\\') folder[m - 1] = 0;
  return lstrcmpiW(self, folder) == 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const wchar_t *mode = arguments != nullptr && count == 2 ? arguments[1] : L"";
  int code = 2;
  if (!wcscmp(mode, L"window")) {
    code = RunWindow();
  } else if (!wcscmp(mode, L"stubborn")) {
    g_stubborn = true;
    code = RunWindow();
  } else if (!wcscmp(mode, L"box")) {
    code = MessageBoxW(nullptr, L"Box text", L"Support test box", MB_OKCANCEL);
  } else if (!wcscmp(mode, L"folder")) {
    code = InOwnFolder() ? 0 : 1;
  } else if (!wcscmp(mode, L"quoted")) {
    code = GetCommandLineW()[0] == L'"' ? 0 : 1;
  }
  if (arguments != nullptr) LocalFree(arguments);
  return code;
}
