// tests/panel/PanelActionsTest.cpp
// The four user actions of the real control panel: each click stores the whole
// state and pushes it to the stand-in driver. For every step of every case the
// test reads back the registry and the requests the driver received, and the
// curve the band graph shows.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "PanelInput.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "PresetCurves.h"
#include "ScreenReading.h"
#include "StandinClient.h"
#include "core/EqPreset.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"

using namespace panel_test;
using namespace testsupport;

namespace {

enum Target { BoostToggle, SurroundToggle, Graph, Preset };

struct Step {
  Target target;
  int preset;                          // for Preset: position in the list
  // Merged over what the earlier steps left, so a step may name only the values that differ: the
  // second click of the "Surround stored as 2" case lists just Surround=1 and still expects
  // Enable=0 from the first.
  std::vector<std::wstring> changes;   // values the click writes (name=text)
  std::vector<DriverRequest> requests;  // what the driver receives, in order
  std::vector<int> graph;              // the levels the graph then shows; empty: not read
};

// The steps run in one panel process and build on each other. There must be at least one, because
// the test reads steps.back() after the loop.
struct Case {
  const char *name;
  std::vector<std::wstring> stored;
  std::vector<Step> steps;
};

// Ten bands, in two scales: the graph shows levels, while the registry and the driver get the
// level plus 4. Dance's first level 2 is therefore stored as 6, and a stored 2 in kMixedValues
// shows as level -2.
const std::vector<int> kDance = {2, 4, 2, 0, 1, 2, 3, 2, 1, 0};
const std::vector<int> kDanceValues = {6, 8, 6, 4, 5, 6, 7, 6, 5, 4};
const std::vector<int> kMixedValues = {2, 3, 4, 5, 6, 7, 8, 4, 2, 8};
const std::vector<int> kMixedLevels = {-2, -1, 0, 1, 2, 3, 4, 0, -2, 4};

// Only Preset uses step.preset, which counts from 0; kPresetCount is therefore the first cell
// after the last preset, the empty one.
Point Where(const Step &step) {
  switch (step.target) {
    case BoostToggle: return BoostTogglePoint();
    case SurroundToggle: return SurroundTogglePoint();
    case Graph: return GraphPoint();
    case Preset: break;
  }
  return PresetPoint(step.preset);
}

}  // namespace

TEST_CASE("every click stores the whole state and pushes it in order") {
  // In the expected pushes, SetEffects carries 0x4 for Boost Volume and 0x8 for Virtual 3D, so 0xC
  // is both. The band values come first and only with Boost Volume on, the surround level next and
  // only with Virtual 3D on, then the effects, and Activate last.
  const Case cases[] = {
      {"Boost Volume on with nothing stored",
       {},
       {{BoostToggle, 0, Join(Join({L"Enable=1"}, Bands(kFours)), {L"Surround=0"}),
         {SetEqualizer(kFours), SetEffects(0x4), Activate()}, kFlat}}},
      {"Virtual 3D on while Boost Volume is off: no band is stored or sent",
       {},
       {{SurroundToggle, 0, {L"Enable=0", L"Surround=1"},
         {SetSurroundLevel(), SetEffects(0x8), Activate()}, kFlat}}},
      {"switching both off ends with only the flags 0 and the activate request",
       Join({L"Enable=1", L"Surround=1"}, Bands({5, 5, 5, 5, 5, 5, 5, 5, 5, 5})),
       {{BoostToggle, 0, {L"Enable=0", L"Surround=1"},
         {SetSurroundLevel(), SetEffects(0x8), Activate()}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {SurroundToggle, 0, {L"Enable=0", L"Surround=0"}, {SetEffects(0x0), Activate()}, {}}}},
      {"Rock with Boost Volume on stores and sends its values; the graph shows Rock",
       {L"Enable=1"},
       {{Preset, 2, Join(Join({L"Enable=1"}, Bands(kRockValues)), {L"Surround=0"}),
         {SetEqualizer(kRockValues), SetEffects(0x4), Activate()}, kRock}}},
      {"a preset with Boost Volume off sends nothing of the bands, until Boost Volume goes on",
       Bands({6, 6, 6, 6, 6, 6, 6, 6, 6, 6}),
       {{Preset, 3, {L"Enable=0", L"Surround=0"}, {SetEffects(0x0), Activate()}, kDance},
        {BoostToggle, 0, Join(Join({L"Enable=1"}, Bands(kDanceValues)), {L"Surround=0"}),
         {SetEqualizer(kDanceValues), SetEffects(0x4), Activate()}, kDance}}},
      {"Flat after Dance makes every level 0 and leaves the switches",
       {L"Enable=1", L"Surround=1"},
       {{Preset, 3, Join(Join({L"Enable=1"}, Bands(kDanceValues)), {L"Surround=1"}),
         {SetEqualizer(kDanceValues), SetSurroundLevel(), SetEffects(0xC), Activate()}, kDance},
        {Preset, 6, Join(Join({L"Enable=1"}, Bands(kFours)), {L"Surround=1"}),
         {SetEqualizer(kFours), SetSurroundLevel(), SetEffects(0xC), Activate()}, kFlat}}},
      {"clicking the graph re-sends the unchanged state",
       Join({L"Enable=1", L"Surround=1"}, Bands(kMixedValues)),
       {{Graph, 0, Join(Join({L"Enable=1"}, Bands(kMixedValues)), {L"Surround=1"}),
         {SetEqualizer(kMixedValues), SetSurroundLevel(), SetEffects(0xC), Activate()},
         kMixedLevels}}},
      {"an empty cell of the preset list re-sends the state without changing the levels",
       Join({L"Enable=1"}, Bands(kMixedValues)),
       {{Preset, kPresetCount, Join(Join({L"Enable=1"}, Bands(kMixedValues)), {L"Surround=0"}),
         {SetEqualizer(kMixedValues), SetEffects(0x4), Activate()}, kMixedLevels}}},
      {"Surround stored as 2: the first click on its toggle turns Virtual 3D off",
       {L"Surround=2"},
       {{SurroundToggle, 0, {L"Enable=0", L"Surround=0"}, {SetEffects(0x0), Activate()}, kFlat},
        {SurroundToggle, 0, {L"Surround=1"}, {SetSurroundLevel(), SetEffects(0x8), Activate()},
         {}}}},
      {"a stored band value of 20 is level 16, kept and sent as 20 unclamped",
       {L"Enable=1", L"Baud3=20"},
       {{Graph, 0, Join(Join({L"Enable=1"}, Bands({4, 4, 4, 20, 4, 4, 4, 4, 4, 4})), {L"Surround=0"}),
         {SetEqualizer({4, 4, 4, 20, 4, 4, 4, 4, 4, 4}), SetEffects(0x4), Activate()}, {}}}},
  };

  REQUIRE(standin::Plug() == L"");
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    // The registry is filled before the process starts, so that the panel comes up with the case's
    // state.
    ResetStore(c.stored);
    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());

    std::vector<std::wstring> written = c.stored;
    int number = 0;
    for (const Step &step : c.steps) {
      ++number;
      CAPTURE(number);
      // Empties the log after start-up or the previous step, so that what is read below belongs to
      // this click alone.
      REQUIRE(standin::ClearLog() == L"");
      const Point at = Where(step);
      Click(panel.Canvas(), at.x, at.y);

      // The store is read once, without polling, so this wait has to come before it.
      const std::vector<DriverRequest> log = WaitForPush();
      CHECK(DescribeRequests(log) == DescribeRequests(step.requests));
      CHECK(log == step.requests);

      // The later entry for a name must win: Enable=1 in the stored values followed by Enable=0 in
      // the changes means Enable=0.
      written = Join(written, step.changes);
      CHECK(DescribeStore(ReadStore()) == DescribeStore(ExpectedStore(written, {})));
      // Drawing may lag behind the push, so the graph is waited for instead of being read once.
      if (!step.graph.empty()) CHECK(WaitForGraph(panel.Window(), step.graph) == step.graph);
    }
    // A push is one click's: nothing more arrives afterwards.
    CHECK(ReadRequests().size() == c.steps.back().requests.size());
    CHECK(panel.Running());
    // REQUIRE ends the whole test here, so no further case runs beside a panel that failed to
    // close.
    REQUIRE(panel.Close());
  }
}

namespace {

// A fast double click as the canvas's window class delivers it: the second
// press comes as a double click.
void DoubleClick(HWND canvas, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  // The messages are posted, so this returns before the panel has handled them; callers must wait
  // for the result. The move comes first to bring the pointer over the target before the press.
  PostMessageW(canvas, WM_MOUSEMOVE, 0, at);
  PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(canvas, WM_LBUTTONUP, 0, at);
  // Takes the place of a second WM_LBUTTONDOWN; a canvas that acted on that message alone would
  // miss the second click.
  PostMessageW(canvas, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(canvas, WM_LBUTTONUP, 0, at);
}

// Appends the second list to a copy of the first; the two may differ. Callers name T explicitly
// because it can't be deduced from braced lists.
template <typename T>
std::vector<T> Twice(const std::vector<T> &once, const std::vector<T> &then) {
  std::vector<T> both = once;
  both.insert(both.end(), then.begin(), then.end());
  return both;
}

}  // namespace

TEST_CASE("a fast double click is two clicks: two pushes") {
  struct DoubleCase {
    const char *name;
    std::vector<std::wstring> stored;
    Target target;
    int preset;
    std::vector<DriverRequest> requests;  // both pushes, in order
    // Complete in itself, not merged with stored. After Boost Volume goes on and off, the bands
    // remain at 4: the first click wrote them and the second changes only the flag.
    std::vector<std::wstring> after;    // the store afterwards
  };
  const DoubleCase cases[] = {
      {"Boost Volume flips on and off again", {}, BoostToggle, 0,
       Twice<DriverRequest>({SetEqualizer(kFours), SetEffects(0x4), Activate()},
                      {SetEffects(0x0), Activate()}),
       Join(Join({L"Enable=0"}, Bands(kFours)), {L"Surround=0"})},
      {"Virtual 3D flips on and off again", {}, SurroundToggle, 0,
       Twice<DriverRequest>({SetSurroundLevel(), SetEffects(0x8), Activate()},
                      {SetEffects(0x0), Activate()}),
       {L"Enable=0", L"Surround=0"}},
      {"a preset acts twice", {L"Enable=1"}, Preset, 2,
       Twice<DriverRequest>({SetEqualizer(kRockValues), SetEffects(0x4), Activate()},
                      {SetEqualizer(kRockValues), SetEffects(0x4), Activate()}),
       Join(Join({L"Enable=1"}, Bands(kRockValues)), {L"Surround=0"})},
  };
  REQUIRE(standin::Plug() == L"");
  for (const DoubleCase &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    ResetStore(c.stored);
    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    REQUIRE(standin::ClearLog() == L"");
    // Built only to ask Where for the point; its empty lists are never read.
    Step where = {c.target, c.preset, {}, {}, {}};
    const Point at = Where(where);
    DoubleClick(panel.Canvas(), at.x, at.y);
    std::vector<DriverRequest> log;
    // A push ends with Activate, so two of them mean both pushes are complete. Every poll
    // refreshes log, which leaves the last reading for the checks below even after a timeout. A
    // third push would pass here but fail the exact comparison.
    CHECK(WaitFor([&] { return Activations(log = ReadRequests()) >= 2; }, 5000));
    CHECK(DescribeRequests(log) == DescribeRequests(c.requests));
    CHECK(log == c.requests);
    CHECK(DescribeStore(ReadStore()) == DescribeStore(ExpectedStore(c.after, {})));
    CHECK(panel.Running());
    REQUIRE(panel.Close());
  }
}
