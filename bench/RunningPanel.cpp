// bench/RunningPanel.cpp
#include "bench/RunningPanel.h"
#include <cstdio>
#include "StandinClient.h"
#include "tests/support/Poll.h"

const wchar_t kPanelWindowCaption[] = L"VocaroCPL - Control Panel For Vocaro";

bool StartRunningPanel(testsupport::Process &panel, const char *bench, RunningPanel &shown) {
  if (!standin::DevicePresent()) {
    std::fprintf(stderr, "%s: the stand-in device is not plugged in\n", bench);
    return false;
  }
  if (!panel.Start(L"VocaroCPL.exe") ||
      !testsupport::WaitFor([&] {
        shown.window = panel.TopLevelWindow(kPanelWindowCaption);
        shown.canvas = shown.window != nullptr ? GetDlgItem(shown.window, 1000) : nullptr;
        return shown.canvas != nullptr && IsWindowVisible(shown.window);
      }, 20000, 1)) {
    std::fprintf(stderr, "%s: VocaroCPL did not show its window\n", bench);
    return false;
  }
  Sleep(500);  // past the first paint
  return true;
}
