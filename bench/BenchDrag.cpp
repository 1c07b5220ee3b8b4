// bench/BenchDrag.cpp
// A drag on the band graph of a running VocaroCPL: from a pointer move that
// takes band 3 to a new level to the frame on the screen that shows it. The
// button is held on band 3; each timed move goes to the row of +4 or -4 in
// turn, and the screen is read (a column of the band's bar, at rows that
// only one of the two levels covers) until it shows the new level. Prints
// the median of the moves, their lowest, 90th percentile and highest, and
// what one read of the screen costs.
//   BenchDrag [moves]
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include "PanelInput.h"
#include "StandinClient.h"
#include "bench/BenchFigures.h"
#include "bench/RunningPanel.h"
#include "core/SettingsStore.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"
#include "tests/support/ScreenCapture.h"

namespace {

constexpr int kBand = 3;
constexpr int kUp = 4;
constexpr int kDown = -4;

// The two rows of the band's column that tell +4 from -4: the first inside
// +4's bar only, the second inside -4's only.
struct Column {
  RECT screen;   // one pixel wide, from the first row to the second
  int second;    // the second row's offset in it
};

Column ColumnOf(HWND canvas) {
  const panel_test::Point up = panel_test::BandPoint(kBand, kUp - 1);
  const panel_test::Point down = panel_test::BandPoint(kBand, kDown + 1);
  POINT origin = {up.x, up.y};
  ClientToScreen(canvas, &origin);
  return Column{RECT{origin.x, origin.y, origin.x + 1, origin.y + (down.y - up.y) + 1},
                down.y - up.y};
}

// The two pixels as the screen shows them now; false when it cannot be read.
bool Read(const Column &column, uint32_t &first, uint32_t &second) {
  testsupport::ScreenCapture capture;
  if (!capture.TakeRect(column.screen) || capture.Height() <= column.second) return false;
  first = capture.At(0, 0);
  second = capture.At(0, column.second);
  return true;
}

void MoveTo(HWND canvas, int level) {
  const panel_test::Point at = panel_test::BandPoint(kBand, level);
  PostMessageW(canvas, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const size_t at = static_cast<size_t>(fraction * (samples.size() - 1) + 0.5);
  return samples[at];
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  const int moves = CountArgument(argc, argv, 1, 60);
  SettingsStore::SaveBoost(true);

  testsupport::Process panel;
  RunningPanel shown;
  if (!StartRunningPanel(panel, "BenchDrag", shown)) return 1;
  const HWND window = shown.window, canvas = shown.canvas;
  const Column column = ColumnOf(canvas);

  // The press on band 3, then the looks of both levels once they are drawn.
  const panel_test::Point press = panel_test::BandPoint(kBand, 0);
  PostMessageW(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(press.x, press.y));
  PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
  uint32_t upFirst = 0, upSecond = 0, downFirst = 0, downSecond = 0;
  MoveTo(canvas, kUp);
  Sleep(400);
  const bool upRead = Read(column, upFirst, upSecond);
  MoveTo(canvas, kDown);
  Sleep(400);
  const bool downRead = Read(column, downFirst, downSecond);
  if (!upRead || !downRead || upFirst == downFirst || upSecond == downSecond) {
    std::fprintf(stderr, "BenchDrag: the screen does not tell the two levels apart\n");
    panel.End(window);
    return 1;
  }

  std::vector<double> times;
  int lost = 0;
  for (int i = 0; i < moves; ++i) {
    const bool up = i % 2 == 0;
    Stopwatch watch;
    MoveTo(canvas, up ? kUp : kDown);
    uint32_t first = 0, second = 0;
    const bool shown = testsupport::WaitFor([&] {
      return Read(column, first, second) && first == (up ? upFirst : downFirst) &&
             second == (up ? upSecond : downSecond);
    }, 5000, 0);
    const double elapsed = watch.ElapsedMs();
    if (shown) times.push_back(elapsed); else ++lost;
  }
  const panel_test::Point last = panel_test::BandPoint(kBand, moves % 2 == 0 ? kDown : kUp);
  standin::ClearLog();
  PostMessageW(canvas, WM_LBUTTONUP, 0, MAKELPARAM(last.x, last.y));
  char note[96];
  std::snprintf(note, sizeof note, "%d moves timed, %d never shown", moves, lost);
  PrintNote(note);
  if (times.empty()) {
    std::fprintf(stderr, "BenchDrag: no move reached the screen\n");
    panel.End(window);
    return 1;
  }
  PrintFigure("drag_latency", Median(times), "ms");
  PrintPart("drag.latency_lowest", Percentile(times, 0.0), "ms");
  PrintPart("drag.latency_90th_percentile", Percentile(times, 0.9), "ms");
  PrintPart("drag.latency_highest", Percentile(times, 1.0), "ms");
  uint32_t first = 0, second = 0;
  PrintPart("drag.one_screen_read", MedianMs(moves, [&] { Read(column, first, second); }), "ms");
  // The apply of the release reaches the driver before the window closes.
  testsupport::WaitFor([] {
    std::vector<StandinRequest> log;
    return standin::ReadLog(log).empty() && !log.empty() &&
           log.back().code == STANDIN_IOCTL_ACTIVATE;
  }, 5000, 1);
  panel.End(window);
  standin::ClearLog();
  return 0;
}
