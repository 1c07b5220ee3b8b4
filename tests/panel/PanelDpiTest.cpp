// tests/panel/PanelDpiTest.cpp
// The skin is the same at every display DPI: the real control panel, run at
// 96 DPI and in a prefix at 120 DPI (large fonts; 125 % on Windows 7), shows
// the same canvas pixels over the rows both show. The caption is taller at
// 120 DPI, so the client area is a few rows shorter there; the emblem, which
// sits 100 rows above the bottom and animates, and the bottom end of the
// side panel move with it and are left out.
//
// The 96-DPI run keeps its canvas as the reference; the 120-DPI run compares
// against it. Screenshots of both go to build/tests/panel/dpi/:
// canvas-96dpi.png, canvas-120dpi.png (the canvas) and window-96dpi.png,
// window-120dpi.png (the whole window).
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "skin/GdiplusSession.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "ScreenReading.h"
#include "StandinClient.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScreenCapture.h"

using namespace panel_test;
using namespace testsupport;

namespace {

constexpr int kSidePanelWidth = 200;  // image 139; the emblem lies on it
constexpr int kEmblemRise = 100;      // the emblem's top is this far above the bottom

int DisplayDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

std::wstring ShotPath(const wchar_t *name) {
  const std::wstring folder = InBuildFolder(L"tests\\panel\\dpi");
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\" + name;
}

bool OutsideMovingParts(int x, int y, int height) {
  return x >= kSidePanelWidth || y < height - kEmblemRise;
}

// The canvas once it is painted and stands still outside the emblem.
ScreenCapture SteadyCanvas(PanelProcess &panel) {
  const std::vector<int> flat(10, 0);
  WaitForGraph(panel.Window(), flat);
  ScreenCapture last;
  WaitFor(
      [&] {
        ScreenCapture now;
        if (!now.Take(panel.Canvas())) return false;
        bool same = now.Width() == last.Width() && now.Height() == last.Height();
        for (int y = 0; same && y < now.Height(); ++y)
          for (int x = 0; same && x < now.Width(); ++x)
            if (OutsideMovingParts(x, y, now.Height()) && now.At(x, y) != last.At(x, y)) same = false;
        last = now;
        return same && now.At(100, 200) == 0x181818;
      },
      10000);
  return last;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

Picture LoadPng(const std::wstring &path) {
  Picture picture;
  GpBitmapOwner bitmap = LoadBitmapFile(path);
  picture.pixels = BitmapPixels(bitmap.Get());
  if (picture.pixels.empty()) return picture;
  picture.width = BitmapWidth(bitmap.Get());
  picture.height = BitmapHeight(bitmap.Get());
  return picture;
}

// Runs the control panel with nothing stored and keeps its canvas and window.
ScreenCapture RunAndShoot(const wchar_t *canvasShot, const wchar_t *windowShot) {
  REQUIRE(standin::Plug() == L"");
  ResetStore({});
  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  ScreenCapture canvas = SteadyCanvas(panel);
  ScreenCapture whole;
  CHECK(whole.TakeWhole(panel.Window()));
  CHECK(canvas.SavePng(ShotPath(canvasShot)));
  CHECK(whole.SavePng(ShotPath(windowShot)));
  RECT client = {};
  GetClientRect(panel.Window(), &client);
  MESSAGE("client area " << client.right << " x " << client.bottom << ", window "
                         << whole.Width() << " x " << whole.Height());
  REQUIRE(panel.Close());
  return canvas;
}

}  // namespace

TEST_CASE("at 96 DPI the canvas is kept as the reference") {
  GdiplusSession gdiplus;
  REQUIRE(DisplayDpi() == 96);
  ScreenCapture canvas = RunAndShoot(L"canvas-96dpi.png", L"window-96dpi.png");
  CHECK(canvas.Width() > 600);
  CHECK(canvas.Height() > 380);
}

TEST_CASE("at 120 DPI the canvas shows the pixels it shows at 96 DPI") {
  GdiplusSession gdiplus;
  REQUIRE(DisplayDpi() == 120);
  const Picture reference = LoadPng(ShotPath(L"canvas-96dpi.png"));
  REQUIRE_MESSAGE(reference.width > 0, "canvas-96dpi.png comes from panel_dpi_96_test");
  ScreenCapture canvas = RunAndShoot(L"canvas-120dpi.png", L"window-120dpi.png");
  // The rows both show, without the parts that move with the bottom.
  const int width = canvas.Width() < reference.width ? canvas.Width() : reference.width;
  const int height = canvas.Height() < reference.height ? canvas.Height() : reference.height;
  MESSAGE("canvas " << canvas.Width() << " x " << canvas.Height() << " at 120 DPI, "
                    << reference.width << " x " << reference.height << " at 96 DPI");
  CHECK(height < reference.height);  // the taller caption
  CHECK(height > 380);               // the graph's band ends at row 380
  long compared = 0, differing = 0;
  std::string first;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!OutsideMovingParts(x, y, height)) continue;
      ++compared;
      if (canvas.At(x, y) == reference.At(x, y)) continue;
      if (++differing <= 5)
        first += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    }
  MESSAGE(differing << " of " << compared << " pixels differ; first: " << first);
  CHECK(differing == 0);
}
