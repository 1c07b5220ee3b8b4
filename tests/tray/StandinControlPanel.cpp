// tests/tray/StandinControlPanel.cpp
// Stands in for VocaroCPL.exe when the tray's "Settings" command is tested:
// a window of class "TrayStandinPanel" whose title is this program's own
// path, open until it is sent WM_CLOSE.
#include <windows.h>
#include <string>
#include "tests/support/OneWindowProgram.h"
#include "tests/support/ProgramFolder.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const std::wstring path = testsupport::ModuleFileName();
  return testsupport::RunOneWindow(
      instance,
      {L"TrayStandinPanel", path.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 100, 300, 120});
}
