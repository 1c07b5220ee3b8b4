// tests/faults/PanelBrokenSkinTest.cpp
// The control panel built with a broken skin (VocaroCPL_brokenskin: image 141,
// the switch's "on" plate, corrupt; image 138, the equalizer's band tile,
// missing). It opens, draws what it has (side panel, emblem, "off" plates,
// check boxes, bars) and leaves the rest undrawn, and every click still lands
// where it would with the whole skin: the switches' hot spots and the rows of
// the preset list and the graph keep their images' nominal sizes. Each click
// stores and pushes exactly what the real control panel does.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "PanelFaultSupport.h"
#include "StandinClient.h"
#include "skin/GdiplusSession.h"
#include "tests/panel/PanelInput.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/panel/PresetCurves.h"
#include "tests/panel/ScreenReading.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScreenCapture.h"
#include "tests/support/UserStore.h"

using namespace panel_test;
using namespace faults;
using namespace testsupport;

namespace {

struct Step {
  const char *name;
  Point at;
  std::vector<std::wstring> changes;
  std::vector<DriverRequest> requests;
  std::vector<int> graph;  // what the graph then shows; empty: not read
  int boostShown;          // ToggleShown at the Boost Volume switch
};

// The side panel's dark ground (image 139) at a place no widget covers.
bool SidePanelDrawn(const ScreenCapture &capture) {
  const uint32_t rgb = capture.At(100, 200);
  return ((rgb >> 16) & 0xFF) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40;
}

}  // namespace

TEST_CASE("a broken skin: the control panel opens, draws what it has and every click works") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({});
  REQUIRE(standin::ClearLog() == L"");

  PanelProcess panel(L"VocaroCPL_brokenskin.exe");
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  BringToTop(panel.Window());

  // What it has: the flat curve's bars without their band tile, the "off"
  // plates, the side panel. Nothing is stored or sent at the start.
  CHECK(WaitForGraph(panel.Window(), kFlat) == kFlat);
  {
    ScreenCapture capture;
    REQUIRE(capture.Take(panel.Window()));
    CHECK(ToggleShown(capture, 30, 40) == 0);
    CHECK(ToggleShown(capture, 30, 100) == 0);
    CHECK(SidePanelDrawn(capture));
    // The band tile is missing: the graph's band shows the white canvas
    // between the bars (the grid lines cross it).
    CHECK(capture.At(220 + 40 * 4 + 2, 230) == 0xFFFFFF);
    const std::wstring shot = InBuildFolder(L"panel-brokenskin.png");
    GdiplusSession gdiplus;
    ScreenCapture whole;
    if (whole.TakeWhole(panel.Window()) && whole.SavePng(shot))
      MESSAGE("screenshot: " << std::string(shot.begin(), shot.end()));
  }
  CHECK(DescribeRequests(ReadRequests()) == L"");
  CHECK_FALSE(StoreKeyExists());

  const Step steps[] = {
      {"Boost Volume on: its corrupt plate is not drawn",
       BoostTogglePoint(),
       Join(Join({L"Enable=1"}, Bands(kFours)), {L"Surround=0"}),
       {SetEqualizer(kFours), SetEffects(0x4), Activate()}, kFlat, -1},
      {"Rock from the preset list, whose rows keep their height",
       PresetPoint(2),
       Join(Bands(kRockValues), {L"Enable=1", L"Surround=0"}),
       {SetEqualizer(kRockValues), SetEffects(0x4), Activate()}, kRock, -1},
      {"Virtual 3D on",
       SurroundTogglePoint(),
       {L"Enable=1", L"Surround=1"},
       {SetEqualizer(kRockValues), SetSurroundLevel(), SetEffects(0xC), Activate()}, kRock, -1},
      {"the graph re-sends the unchanged state",
       GraphPoint(),
       {},
       {SetEqualizer(kRockValues), SetSurroundLevel(), SetEffects(0xC), Activate()}, kRock, -1},
      {"an empty cell of the preset list re-sends it too",
       PresetPoint(9),
       {},
       {SetEqualizer(kRockValues), SetSurroundLevel(), SetEffects(0xC), Activate()}, kRock, -1},
      {"Boost Volume off",
       BoostTogglePoint(),
       {L"Enable=0"},
       {SetSurroundLevel(), SetEffects(0x8), Activate()}, kRock, 0},
      {"Flat with Boost Volume off: shown, not stored",
       PresetPoint(6),
       {},
       {SetSurroundLevel(), SetEffects(0x8), Activate()}, kFlat, 0},
      {"Virtual 3D off",
       SurroundTogglePoint(),
       {L"Surround=0"},
       {SetEffects(0x0), Activate()}, kFlat, 0},
      {"Boost Volume on again stores and sends Flat",
       BoostTogglePoint(),
       Join({L"Enable=1"}, Bands(kFours)),
       {SetEqualizer(kFours), SetEffects(0x4), Activate()}, kFlat, -1},
  };

  std::vector<std::wstring> written;
  for (const Step &step : steps) {
    CAPTURE(step.name);
    REQUIRE(standin::ClearLog() == L"");
    Click(panel.Canvas(), step.at.x, step.at.y);
    const std::vector<DriverRequest> log = WaitForPush();
    CHECK(DescribeRequests(log) == DescribeRequests(step.requests));
    CHECK(log == step.requests);
    written = Join(written, step.changes);
    CHECK(DescribeStore(ReadStore()) == DescribeStore(ExpectedStore(written, {})));
    CHECK(WaitForGraph(panel.Window(), step.graph) == step.graph);
    // The switch shows its new state within a tick or two.
    int shown = -2;
    WaitFor(
        [&] {
          ScreenCapture capture;
          if (!capture.Take(panel.Window())) return false;
          shown = ToggleShown(capture, 30, 40);
          return shown == step.boostShown;
        },
        2000);
    CHECK(shown == step.boostShown);
    REQUIRE(panel.Running());
  }
  REQUIRE(panel.Close());
}
