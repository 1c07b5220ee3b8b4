// bench/BenchIdle.cpp
// Idling with the device present: CPU time (GetProcessTimes) of VocaroCPL
// over its first seconds open and of VocaroTray over its first seconds
// after its push, each against the wall time; the working set
// (GetProcessMemoryInfo) of each at the end of its period, against a bare
// program with one hidden window (BenchBareWindow) that runs alongside. The
// three run at the same time: the panel's period ends first.
//   BenchIdle [panel seconds] [tray seconds]
#include <windows.h>
#include <cstdio>
#include <vector>
#include "StandinClient.h"
#include "bench/BenchFigures.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"
#include "tests/support/ProcessFigures.h"

using testsupport::Process;
using testsupport::WaitFor;

namespace {

const wchar_t kPanelCaption[] = L"VocaroCPL - Control Panel For Vocaro";

struct Sample {
  double wallMs;
  double cpuMs;     // GetProcessTimes
  double threadMs;  // GetThreadTimes over the threads
};

Sample SampleOf(const Process &child) {
  return {NowMs(), testsupport::ProcessCpuMs(child), testsupport::ThreadsCpuMs(child)};
}

// CPU milliseconds between two samples. Wine answers GetProcessTimes for
// another process with figures that hardly move (20 ms where the threads
// used 400, measured), while GetThreadTimes reads the kernel's count of each
// thread: the threads' sum where there is one, GetProcessTimes otherwise.
double CpuBetween(const Sample &start, const Sample &end) {
  if (start.threadMs >= 0 && end.threadMs >= 0) return end.threadMs - start.threadMs;
  return end.cpuMs - start.cpuMs;
}

void SleepUntil(double wallMs) {
  for (double now = NowMs(); now < wallMs; now = NowMs()) {
    double left = wallMs - now;
    Sleep(left > 100.0 ? 100 : static_cast<DWORD>(left) + 1);
  }
}

bool TrayPushed() {
  std::vector<StandinRequest> log;
  return standin::ReadLog(log).empty() && !log.empty() && log.back().code == STANDIN_IOCTL_ACTIVATE;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  const int panelSeconds = CountArgument(argc, argv, 1, 30);
  const int traySeconds = CountArgument(argc, argv, 2, 60);
  if (!standin::DevicePresent()) {
    std::fprintf(stderr, "BenchIdle: the stand-in device is not plugged in\n");
    return 1;
  }

  Process bare, tray, panel;
  HWND bareWindow = nullptr, trayDialog = nullptr, panelWindow = nullptr;
  if (!bare.Start(L"BenchBareWindow.exe") ||
      !WaitFor([&] { return (bareWindow = bare.TopLevelWindow(nullptr)) != nullptr; }, 20000, 1)) {
    std::fprintf(stderr, "BenchIdle: the bare program did not make its window\n");
    return 1;
  }
  standin::ClearLog();
  if (!tray.Start(L"VocaroTray.exe") || !WaitFor(TrayPushed, 20000, 1)) {
    std::fprintf(stderr, "BenchIdle: VocaroTray did not push the settings\n");
    return 1;
  }
  trayDialog = tray.TopLevelWindow(nullptr, L"#32770");
  if (!panel.Start(L"VocaroCPL.exe") ||
      !WaitFor([&] {
        panelWindow = panel.TopLevelWindow(kPanelCaption);
        return panelWindow != nullptr && IsWindowVisible(panelWindow);
      }, 20000, 1)) {
    std::fprintf(stderr, "BenchIdle: VocaroCPL did not show its window\n");
    return 1;
  }

  const Sample panelStart = SampleOf(panel), trayStart = SampleOf(tray), bareStart = SampleOf(bare);
  std::printf("note panel %d s, tray %d s, from the panel's window on\n", panelSeconds, traySeconds);
  if ((panelStart.cpuMs <= 0 && panelStart.threadMs < 0) ||
      (trayStart.cpuMs <= 0 && trayStart.threadMs < 0)) {
    std::fprintf(stderr, "BenchIdle: neither process nor thread times are known\n");
    return 1;
  }
  PrintNote("CPU times: the sum of GetThreadTimes over each program's threads (see the parts)");

  SleepUntil(panelStart.wallMs + panelSeconds * 1000.0);
  const Sample panelEnd = SampleOf(panel);
  const double panelSet = testsupport::WorkingSetKiB(panel);
  const double bareSet = testsupport::WorkingSetKiB(bare);
  const bool panelStayed = panel.Running();
  panel.End(panelWindow);

  SleepUntil(trayStart.wallMs + traySeconds * 1000.0);
  const Sample trayEnd = SampleOf(tray), bareEnd = SampleOf(bare);
  const double traySet = testsupport::WorkingSetKiB(tray);
  const bool trayStayed = tray.Running();
  tray.End(trayDialog);
  bare.End(bareWindow);
  if (!panelStayed || !trayStayed) {
    std::fprintf(stderr, "BenchIdle: a program ended during its period\n");
    return 1;
  }

  PrintFigure("idle_panel_cpu", CpuBetween(panelStart, panelEnd), "ms");
  PrintFigure("idle_panel_wall", panelEnd.wallMs - panelStart.wallMs, "ms");
  PrintFloor("idle_panel_cpu", "idle_panel_wall");
  PrintFigure("idle_tray_cpu", CpuBetween(trayStart, trayEnd), "ms");
  PrintFigure("idle_tray_wall", trayEnd.wallMs - trayStart.wallMs, "ms");
  PrintFloor("idle_tray_cpu", "idle_tray_wall");
  PrintPart("idle_bare_cpu", CpuBetween(bareStart, bareEnd), "ms");
  PrintPart("idle_panel_cpu.GetProcessTimes", panelEnd.cpuMs - panelStart.cpuMs, "ms");
  PrintPart("idle_panel_cpu.GetThreadTimes", panelEnd.threadMs - panelStart.threadMs, "ms");
  PrintPart("idle_tray_cpu.GetProcessTimes", trayEnd.cpuMs - trayStart.cpuMs, "ms");
  PrintPart("idle_tray_cpu.GetThreadTimes", trayEnd.threadMs - trayStart.threadMs, "ms");
  PrintFigure("working_set_panel", panelSet, "KiB");
  PrintFigure("working_set_tray", traySet, "KiB");
  PrintFigure("working_set_bare", bareSet, "KiB");
  PrintFloor("working_set_panel", "working_set_bare");
  PrintFloor("working_set_tray", "working_set_bare");
  return 0;
}
