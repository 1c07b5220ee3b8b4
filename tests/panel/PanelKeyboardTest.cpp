// tests/panel/PanelKeyboardTest.cpp
// The real control panel from the keyboard: key sequences typed into its
// window (Tab, Shift+Tab, the arrows, Space, keys held down) give the very
// requests and stored values that the matching clicks give, each run from
// the same store in a panel of its own; in the preset list an arrow picks
// the preset it lands on, as in a radio group. Enter and Esc still close
// the window.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "PanelInput.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "PresetCurves.h"
#include "StandinClient.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"

using namespace panel_test;
using namespace testsupport;

namespace {

// The Space presses among the keys: each is a click (its repeats are not);
// in the list the arrows add clicks of their own.
size_t Presses(const std::vector<Key> &keys) {
  size_t n = 0;
  for (const Key &key : keys) n += key.vk == VK_SPACE ? 1 : 0;
  return n;
}

// What one run of the panel left: the requests, in order, and the store.
struct Outcome {
  bool ran = false;
  bool morePushes = false;  // another push came after the ones waited for
  std::vector<DriverRequest> log;
  Store store;
};

// Starts the panel on `stored`, runs `act` in it, waits for `pushes` pushes.
template <typename Act>
Outcome RunPanel(const std::vector<std::wstring> &stored, size_t pushes, Act act) {
  Outcome outcome;
  ResetStore(stored);
  PanelProcess panel;
  if (!panel.Start() || !panel.WaitForWindow()) return outcome;
  if (standin::ClearLog() != L"" || !act(panel)) return outcome;
  outcome.ran = WaitFor([&] { return Activations(outcome.log = ReadRequests()) >= pushes; }, 5000);
  outcome.morePushes =
      WaitFor([&] { return Activations(outcome.log = ReadRequests()) > pushes; }, 300);
  outcome.store = ReadStore();
  outcome.ran = outcome.ran && panel.Running() && panel.Close();
  return outcome;
}

}  // namespace

TEST_CASE("keys act as the matching clicks: the same requests and the same store") {
  struct Case {
    const char *name;
    std::vector<std::wstring> stored;
    std::vector<Key> keys;
    std::vector<Point> clicks;
  };
  const std::vector<std::wstring> both = Join({L"Enable=1", L"Surround=1"},
                                              Bands({2, 3, 4, 5, 6, 7, 8, 4, 2, 8}));
  const Case cases[] = {
      {"Space at the opening focus switches Boost Volume", {}, {kSpace}, {BoostTogglePoint()}},
      {"Tab, Space switches Virtual 3D", {}, {kTab, kSpace}, {SurroundTogglePoint()}},
      {"Tab twice reaches the first preset", {L"Enable=1"}, {kTab, kTab, kSpace},
       {PresetPoint(0)}},
      {"Tab, Tab, Down picks LIVE", {L"Enable=1"}, {kTab, kTab, kDown}, {PresetPoint(1)}},
      {"Shift+Tab wraps back to the list; Down twice picks LIVE, then Rock; Space picks it again",
       {L"Enable=1"}, {kBackTab, kDown, kDown, kSpace},
       {PresetPoint(1), PresetPoint(2), PresetPoint(2)}},
      {"a picked Rock, Tab round to the list: the focus is on Rock", {L"Enable=1"},
       {kTab, kTab, kDown, kDown, kTab, kTab, kTab, kSpace},
       {PresetPoint(1), PresetPoint(2), PresetPoint(2)}},
      {"Tab three times wraps round to Boost Volume, flipped twice", both,
       {kTab, kTab, kTab, kSpace, kSpace}, {BoostTogglePoint(), BoostTogglePoint()}},
      {"Right and Left go across the columns, Up wraps round the list, each picking", both,
       {kBackTab, kRight, kDown, kSpace, kLeft, kSpace, kUp, kUp, kUp, kSpace},
       {PresetPoint(5), PresetPoint(6), PresetPoint(6), PresetPoint(1), PresetPoint(1),
        PresetPoint(0), PresetPoint(7), PresetPoint(6), PresetPoint(6)}},
      {"Left from the top of the second column goes to the first preset", {L"Enable=1"},
       {kBackTab, kRight, kLeft}, {PresetPoint(5), PresetPoint(0)}},
      {"a held Down picks each preset it passes", {L"Enable=1"},
       {kTab, kTab, Held(kDown, 3)}, {PresetPoint(1), PresetPoint(2), PresetPoint(3)}},
      {"a held Space presses once", {}, {Held(kSpace, 3)}, {BoostTogglePoint()}},
      {"arrows on a switch move nothing; Shift+Tab goes back", {L"Surround=2"},
       {kTab, kDown, kRight, kSpace, kBackTab, kUp, kSpace},
       {SurroundTogglePoint(), BoostTogglePoint()}},
  };

  REQUIRE(standin::Plug() == L"");
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    REQUIRE(Presses(c.keys) <= c.clicks.size());
    const Outcome clicked = RunPanel(c.stored, c.clicks.size(), [&](PanelProcess &panel) {
      for (const Point &at : c.clicks) {
        const size_t before = Activations(ReadRequests());
        Click(panel.Canvas(), at.x, at.y);
        if (!WaitFor([&] { return Activations(ReadRequests()) > before; }, 5000)) return false;
      }
      return true;
    });
    const Outcome typed = RunPanel(c.stored, c.clicks.size(), [&](PanelProcess &panel) {
      return BringToFront(panel.Window()) && TypeKeys(c.keys);
    });
    REQUIRE(clicked.ran);
    CHECK(typed.ran);
    CHECK_FALSE(typed.morePushes);
    CHECK(Activations(clicked.log) == c.clicks.size());
    CHECK(DescribeRequests(typed.log) == DescribeRequests(clicked.log));
    CHECK(typed.log == clicked.log);
    CHECK(DescribeStore(typed.store) == DescribeStore(clicked.store));
  }
}

TEST_CASE("Enter and Esc close the panel from the canvas's focus, storing nothing") {
  REQUIRE(standin::Plug() == L"");
  for (const Key &key : {kEnter, kEscape}) {
    CAPTURE(key.vk);
    ResetStore({L"Enable=1"});
    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    REQUIRE(standin::ClearLog() == L"");
    REQUIRE(BringToFront(panel.Window()));
    CHECK(TypeKeys({kTab, key}));
    CHECK(panel.WaitForExit(5000));
    CHECK(ReadRequests().empty());
    CHECK(DescribeStore(ReadStore()) == DescribeStore(ExpectedStore({L"Enable=1"}, {})));
  }
}
