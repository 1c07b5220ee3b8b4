// bench/RunningPanel.h
// The real VocaroCPL started for a benchmark that drives it from outside.
#pragma once
#include <windows.h>
#include "tests/support/Process.h"

extern const wchar_t kPanelWindowCaption[];  // the control panel's caption

struct RunningPanel {
  HWND window = nullptr;
  HWND canvas = nullptr;  // control 1000
};

// With the stand-in device plugged in, starts VocaroCPL.exe in `panel` and
// waits (20 s) until its window shows, then half a second, past its first
// paint. False, with a line naming `bench` on standard error, when the
// device is not there or the window did not show.
bool StartRunningPanel(testsupport::Process &panel, const char *bench, RunningPanel &shown);
