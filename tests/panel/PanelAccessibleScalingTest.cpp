// tests/panel/PanelAccessibleScalingTest.cpp
// The control panel's accessible objects in the panel's own process, with
// what the layer asks of the system given by the test: a screen scaled to
// 150 % (as Vista and 7 scale a program without a manifest at 144 DPI)
// scales every location and hit test; a preset list cut to one column
// leaves presets that a click would not pick, which are unavailable and
// whose default action does nothing.
#include <doctest/doctest.h>
#include <oleacc.h>
#include <windows.h>
#include <string>
#include <vector>
#include "AccessibleReading.h"
#include "DialogInProcess.h"
#include "PanelStore.h"
#include "StandinClient.h"
#include "panel/AccessibleTree.h"
#include "panel/WidgetIds.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"

using namespace panel_test;

namespace {

// Physical coordinates are 3/2 of logical ones, as at 144 DPI.
BOOL WINAPI ToPhysical(HWND, LPPOINT point) {
  point->x = point->x * 3 / 2;
  point->y = point->y * 3 / 2;
  return TRUE;
}

BOOL WINAPI ToLogical(HWND, LPPOINT point) {
  point->x = point->x * 2 / 3;
  point->y = point->y * 2 / 3;
  return TRUE;
}

bool Off() { return false; }
SIZE OnePixel() { return SIZE{1, 1}; }

RECT Scaled(const RECT &r) {
  POINT a = {r.left, r.top}, b = {r.right, r.bottom};
  ToPhysical(nullptr, &a);
  ToPhysical(nullptr, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

constexpr long kBoostChild = 1, kPresetsChild = 3, kGraphChild = 4;

// What the steps found.
struct ScalingRun {
  bool objects = false;
  std::vector<std::string> wrong;  // a line for each finding that was not as expected
};

void Expect(ScalingRun &run, bool ok, const std::string &what) {
  if (!ok) run.wrong.push_back(what);
}

// Lets the dialog's loop handle what was posted to it.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

void RunScalingSteps(CAnimCtrl *canvasControl, HWND window, int w, int h, void *context) {
  auto *run = static_cast<ScalingRun *>(context);
  auto *list = static_cast<CAnimEqualizer *>(Widget(canvasControl, IDW_PRESET_LIST));
  {
    HRESULT result = S_OK;
    const AccessiblePtr canvasObject = CanvasObject(window, result);
    IAccessible *canvas = canvasObject.get();
    const AccessiblePtr presetsObject =
        canvas != nullptr ? ChildObject(canvas, kPresetsChild, result) : AccessiblePtr();
    IAccessible *presets = presetsObject.get();
    run->objects = canvas != nullptr && presets != nullptr && list != nullptr;
    if (run->objects) {
      // Locations: the canvas, a switch, the group, a preset, the graph.
      const RECT client = {0, 0, w, h};
      Expect(*run, SameRect(Location(canvas, CHILDID_SELF), Scaled(OnScreen(window, client))),
             "the canvas's location");
      Expect(*run, SameRect(Location(canvas, kBoostChild), Scaled(OnScreen(window, {30, 40, 170, 79}))),
             "Boost Volume's location");
      Expect(*run, SameRect(Location(canvas, kPresetsChild),
                            Scaled(OnScreen(window, {220, 50, 620, 200}))),
             "the group's location, through the canvas");
      Expect(*run, SameRect(Location(presets, 3), Scaled(OnScreen(window, {220, 110, 420, 140}))),
             "Rock's location");
      Expect(*run, SameRect(Location(canvas, kGraphChild),
                            Scaled(OnScreen(window, {220, 220, 620, 380}))),
             "the graph's location");

      // Hit tests at physical points.
      struct Hit {
        IAccessible *object;
        POINT at;  // logical client coordinates
        long child;
        bool group;
      };
      const Point rock = PresetPoint(2);
      const Point boost = BoostTogglePoint();
      const Hit hits[] = {
          {canvas, {boost.x, boost.y}, kBoostChild, false},
          {canvas, {rock.x, rock.y}, -1, true},
          {presets, {rock.x, rock.y}, 3, false},
          {canvas, {420, 300}, kGraphChild, false},
      };
      for (const Hit &hit : hits) {
        POINT at = hit.at;
        ClientToScreen(window, &at);
        ToPhysical(nullptr, &at);
        const Led found = HitTest(hit.object, at.x, at.y);
        const std::string where = std::to_string(hit.at.x) + ", " + std::to_string(hit.at.y);
        Expect(*run, found.id == hit.child, "the child hit at " + where);
        Expect(*run, (found.role == ROLE_SYSTEM_GROUPING) == hit.group, "the group hit at " + where);
      }

      // One whole column: Classical, Flat and Piano lie outside the grid
      // that takes clicks.
      list->SetRect(220, 10, 520, 210);
      const long unavailable[] = {6, 7, 8};
      for (long preset = 1; preset <= kTargetPresets; ++preset) {
        bool off = false;
        for (long u : unavailable) off = off || u == preset;
        Expect(*run, ((State(presets, preset) & STATE_SYSTEM_UNAVAILABLE) != 0) == off,
               "preset " + std::to_string(preset) + " unavailable or not");
      }
      // Its default action does nothing: no pick, no push; an available one picks.
      const size_t before = testsupport::Activations(testsupport::ReadRequests());
      Expect(*run, presets->accDoDefaultAction(ChildId(7)) == S_OK, "Flat's default action");
      Pump();
      Expect(*run, list->GetSelected() == -1, "nothing picked by Flat's default action");
      Expect(*run, testsupport::Activations(testsupport::ReadRequests()) == before,
             "no push from Flat's default action");
      Expect(*run, presets->accDoDefaultAction(ChildId(2)) == S_OK, "LIVE's default action");
      Pump();
      Expect(*run, list->GetSelected() == 1, "LIVE picked by its default action");
      Expect(*run, testsupport::Activations(testsupport::ReadRequests()) == before + 1,
             "one push from LIVE's default action");
    }
  }
}

}  // namespace

TEST_CASE("scaled locations and hit tests, and unavailable presets, in the panel's process") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({});
  REQUIRE(standin::ClearLog() == L"");
  ScalingRun run;
  REQUIRE(RunPanelDialog(AccessSystem{Off, OnePixel, ToPhysical, ToLogical}, RunScalingSteps, &run));
  CHECK(run.objects);
  for (const std::string &line : run.wrong) FAIL_CHECK(line);
  ResetStore({});
}
