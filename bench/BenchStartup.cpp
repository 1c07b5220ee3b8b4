// bench/BenchStartup.cpp
// Start-up: from process start (just before CreateProcessW) to the first
// painted frame of VocaroCPL, seen on the screen (the side panel's #181818
// where the canvas was white), against the same for a minimal dialog program
// with one static control (BenchMinimalDialog, its white rectangle).
// Then the first-time pieces of the panel's start-up, in this process (which
// carries the panel's resources): GDI+ start-up, decoding the sixteen skin
// images (and decoding them again), the first font and a later one; then,
// with the images and fonts warm, the three pieces of the dialog's set-up
// that its own work decides: the settings load, the two equalizers placed
// as the dialog places them up to their first frame, and the three captions'
// first frame.
//   BenchStartup [launches]
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "bench/BenchFigures.h"
#include "bench/MinimalDialogIds.h"
#include "core/EffectSettings.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimLabel.h"
#include "skin/CanvasRendering.h"
#include "skin/GdiplusSession.h"
#include "skin/SkinFont.h"
#include "skin/SkinImageStore.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"
#include "tests/support/ScreenCapture.h"

namespace {

const wchar_t kPanelCaption[] = L"VocaroCPL - Control Panel For Vocaro";
const wchar_t kMinimalCaption[] = L"" MINIMAL_DIALOG_CAPTION;

struct Target {
  const wchar_t *file;
  const wchar_t *caption;
  int control;      // the child control whose pixels tell the first frame
  int x, y;         // where, in its client area
  uint32_t colour;  // 0x00RRGGBB
};

bool Near(uint32_t pixel, uint32_t rgb) {
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(int((pixel >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 8) return false;
  return true;
}

// True when the three pixels at (x, y), (x + 1, y) and (x, y + 1) of
// `window`'s client area show `rgb` within 8 per channel, as the screen shows
// them. Three pixels, so that the root window's stipple cannot pass for a colour.
bool ShowsColour(HWND window, int x, int y, uint32_t rgb) {
  if (window == nullptr || !IsWindowVisible(window)) return false;
  POINT at = {x, y};
  if (!ClientToScreen(window, &at)) return false;
  testsupport::ScreenCapture capture;
  return capture.TakeRect(RECT{at.x, at.y, at.x + 2, at.y + 2}) && Near(capture.At(0, 0), rgb) &&
         Near(capture.At(1, 0), rgb) && Near(capture.At(0, 1), rgb);
}

// Milliseconds from CreateProcessW to the first frame; negative when it did not come.
double TimeToFirstFrame(const Target &target) {
  testsupport::Process child;
  Stopwatch watch;
  if (!child.Start(target.file)) return -1.0;
  HWND window = nullptr;
  bool shown = testsupport::WaitFor(
      [&] {
        window = child.TopLevelWindow(target.caption);
        HWND control = window != nullptr ? GetDlgItem(window, target.control) : nullptr;
        return ShowsColour(control, target.x, target.y, target.colour);
      },
      20000, 0);
  double elapsed = watch.ElapsedMs();
  child.End(window);
  return shown ? elapsed : -1.0;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  const int launches = CountArgument(argc, argv, 1, 3);
  const Target panel = {L"VocaroCPL.exe", kPanelCaption, 1000, 100, 150, 0x181818};
  const Target minimal = {L"BenchMinimalDialog.exe", kMinimalCaption, IDC_MINIMAL_STATIC, 40, 30,
                          0xFFFFFF};
  std::vector<double> panelTimes, minimalTimes;
  // Alternating, so that both see the same state of the prefix.
  for (int i = 0; i < launches; ++i) {
    double t = TimeToFirstFrame(panel);
    if (t >= 0) panelTimes.push_back(t);
    t = TimeToFirstFrame(minimal);
    if (t >= 0) minimalTimes.push_back(t);
  }
  std::printf("note %d launches each; first frames seen: VocaroCPL %u, minimal dialog %u\n",
              launches, static_cast<unsigned>(panelTimes.size()),
              static_cast<unsigned>(minimalTimes.size()));
  if (panelTimes.empty() || minimalTimes.empty()) {
    std::fprintf(stderr, "BenchStartup: a first frame was not seen\n");
    return 1;
  }
  PrintFigure("startup_panel", Median(panelTimes), "ms");
  PrintFigure("startup_minimal_dialog", Median(minimalTimes), "ms");
  PrintFloor("startup_panel", "startup_minimal_dialog");

  // Each of these happens once in a process: one sample a run.
  Stopwatch watch;
  {
    GdiplusSession gdiplus;
    PrintPart("startup.gdiplus_startup", watch.ElapsedMs(), "ms");
    watch.Restart();
    CreateSkinImages();
    PrintPart("startup.skin_images", watch.ElapsedMs(), "ms");
    watch.Restart();
    { GpFontOwner font = CreateSkinFont(L"Arial Black", 12.0f, Gdiplus::FontStyleRegular); }
    PrintPart("startup.first_font", watch.ElapsedMs(), "ms");
    watch.Restart();
    { GpFontOwner font = CreateSkinFont(L"Arial", 8.0f, Gdiplus::FontStyleRegular); }
    PrintPart("startup.later_font", watch.ElapsedMs(), "ms");
    DestroySkinImages();
    // The same sixteen decodes once the codecs are loaded: what the first
    // decode costs beyond a later one is the codecs' loading.
    watch.Restart();
    CreateSkinImages();
    PrintPart("startup.skin_images_again", watch.ElapsedMs(), "ms");

    constexpr int kRounds = 10;
    PrintPart("startup.settings_load", MedianMs(kRounds, [] { LoadEffectSettings(); }), "ms");
    const int32_t flat[kBandCount] = {};
    PrintPart("startup.equalizers", MedianMs(kRounds, [&] {
      CAnimEqualizer graph(0x1004, nullptr, nullptr), list(0x100D, nullptr, nullptr);
      graph.SetRect(220, 160, 620, 380);
      graph.SetBands(flat);
      graph.SetMode(EQ_MODE_GRAPH);
      list.SetRect(220, 10, 620, 210);
      list.SetBands(flat);
      RenderAnimItems({&graph, &list}, 630, 401);
    }), "ms");
    PrintPart("startup.captions", MedianMs(kRounds, [] {
      CAnimLabel a(0x1008, nullptr, nullptr), b(0x1005, nullptr, nullptr),
          c(0x1006, nullptr, nullptr);
      a.SetText(56, 106, L"Virtual 3D", L"Arial Black", 12, 0xFFFFFFFF);
      b.SetText(56, 46, L"Boost Volume", L"Arial Black", 12, 0xFFFFFFFF);
      c.SetText(220, 15, L"Equalizer", L"Arial Black", 12, 0xFF000000);
      RenderAnimItems({&a, &b, &c}, 630, 401);
    }), "ms");
    DestroySkinImages();
  }
  return 0;
}
