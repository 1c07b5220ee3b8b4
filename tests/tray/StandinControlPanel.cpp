// tests/tray/StandinControlPanel.cpp
// Stands in for VocaroCPL.exe when the tray's "Settings" command is tested:
// a window of class "TrayStandinPanel" whose title is this program's own
// path, open until it is sent WM_CLOSE.
#include <windows.h>
#include <string>
#include "tests/support/ProgramFolder.h"

namespace {
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const std::wstring path = testsupport::ModuleFileName();
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = PanelProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TrayStandinPanel";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"TrayStandinPanel", path.c_str(),
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 100, 300, 120, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
