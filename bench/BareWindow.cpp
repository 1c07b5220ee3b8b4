// bench/BareWindow.cpp
// The floor of the working-set figures: a program with one hidden window and
// a message loop, built like the shipped programs, and nothing else. Ends on
// WM_CLOSE to its window.
#include <windows.h>
#include "tests/support/OneWindowProgram.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return testsupport::RunOneWindow(instance,
                                   {L"VocaroBenchBareWindow", L"", WS_POPUP, 0, 0, 100, 100});
}
