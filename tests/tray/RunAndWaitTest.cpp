// tests/tray/RunAndWaitTest.cpp
// RunAndWait starts a program and returns once it has ended; zero when no
// process could be made.
#include <doctest/doctest.h>
#include "TrayTestSupport.h"
#include "tray/TrayHostDialog.h"

namespace {

// Closes the stand-in control panel once its window is there.
volatile LONG g_closedPanel = 0;
DWORD WINAPI ClosePanelWhenItAppears(void *) {
  HWND panel = nullptr;
  traytest::WaitFor([&] { return (panel = FindWindowW(L"TrayStandinPanel", nullptr)) != nullptr; },
                    10000);
  if (panel != nullptr) {
    InterlockedExchange(&g_closedPanel, 1);
    PostMessageW(panel, WM_CLOSE, 0, 0);
  }
  return 0;
}

}  // namespace

TEST_CASE("RunAndWait returns only after the started program has ended") {
  const std::wstring program = traytest::ProgramFolder() + L"\\TrayStandinPanel.exe";
  g_closedPanel = 0;
  HANDLE closer = CreateThread(nullptr, 0, ClosePanelWhenItAppears, nullptr, 0, nullptr);
  REQUIRE(closer != nullptr);
  CHECK(TrayHostDialog::RunAndWait(program.c_str()) != FALSE);
  CHECK(g_closedPanel == 1);
  CHECK(FindWindowW(L"TrayStandinPanel", nullptr) == nullptr);
  WaitForSingleObject(closer, 10000);
  CloseHandle(closer);
}

TEST_CASE("RunAndWait gives zero when no process can be made") {
  const std::wstring missing = traytest::ProgramFolder() + L"\\NoSuchProgram.exe";
  CHECK(TrayHostDialog::RunAndWait(missing.c_str()) == FALSE);
  CHECK(TrayHostDialog::RunAndWait(L"") == FALSE);
}
