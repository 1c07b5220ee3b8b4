// tests/panel/PanelCaptionsTest.cpp
// The three captions of the control panel in the prefix's system language,
// read from the screen: each caption must match its text drawn the way the
// panel draws labels, and match it clearly better than the other language's
// text. A screenshot of the window goes to the build folder for a person.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "CaptionRendering.h"
#include "skin/GdiplusSession.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "ScreenReading.h"
#include "StandinClient.h"
#include "tests/support/PrefixLanguage.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScreenCapture.h"

using namespace panel_test;
using namespace testsupport;

namespace {

struct Caption {
  const char *name;
  int x, y;
  const wchar_t *english;
  const wchar_t *traditional;
  uint32_t argb;
  int backgroundImage;  // what the caption is drawn over, placed at (imageX, imageY)
  int imageX, imageY;
};

// The switch captions lie on the switch plates (image 140 while off); the
// preset list's caption on the white canvas.
const Caption kCaptions[] = {
    {"Boost Volume", 56, 46, L"Boost Volume", L"\u97F3\u91CF\u52A0\u5F37", 0xFFFFFFFF, 140, 30, 40},
    {"Virtual 3D", 56, 106, L"Virtual 3D", L"\u865B\u64EC 3D", 0xFFFFFFFF, 140, 30, 100},
    {"Equalizer", 220, 15, L"Equalizer", L"\u7B49\u5316\u5668", 0xFF000000, 0, 0, 0},
};

const bool kTraditional =
    testsupport::kPrefixLanguage.picked == UiLanguage::TraditionalChinese;

}  // namespace

TEST_CASE("the captions are those of the system's language") {
  GdiplusSession gdiplus;
  REQUIRE(standin::Plug() == L"");
  ResetStore({});

  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  const std::vector<int> flat(10, 0);
  REQUIRE(WaitForGraph(panel.Window(), flat) == flat);  // painted
  ScreenCapture capture;
  REQUIRE(capture.Take(panel.Window()));
  ScreenCapture whole;
  REQUIRE(whole.TakeWhole(panel.Window()));
  const std::wstring shot = InBuildFolder(PANEL_SCREENSHOT_NAME);
  CHECK(whole.SavePng(shot));
  MESSAGE("screenshot: " << std::string(shot.begin(), shot.end()));

  for (const Caption &c : kCaptions) {
    const std::string name = c.name;
    CAPTURE(name);
    const std::vector<uint32_t> background =
        CanvasBackground(capture.Width(), capture.Height(), c.backgroundImage, c.imageX, c.imageY);
    const wchar_t *expected = kTraditional ? c.traditional : c.english;
    const wchar_t *other = kTraditional ? c.english : c.traditional;
    const double match = CaptionDifference(capture, c.x, c.y, expected, L"Arial Black", 12.0f,
                                           c.argb, background);
    const double mismatch = CaptionDifference(capture, c.x, c.y, other, L"Arial Black", 12.0f,
                                              c.argb, background);
    MESSAGE("difference to the expected text " << match << ", to the other " << mismatch);
    CHECK(match < 6.0);
    CHECK(match * 4 < mismatch);
  }
  REQUIRE(panel.Close());
}
