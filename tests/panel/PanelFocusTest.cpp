// tests/panel/PanelFocusTest.cpp
// The keyboard's focus rules, and which presets a screen reader is told are
// unavailable: exactly those a click on their cell does not pick.
#include <doctest/doctest.h>
#include <vector>
#include "panel/CanvasFocus.h"
#include "panel/PanelTargets.h"
#include "panel/WidgetIds.h"
#include "skin/CAnimToggle.h"
#include "skin/GdiplusSession.h"

namespace {

const FocusStop B = FocusStop::BoostVolume;
const FocusStop V = FocusStop::Virtual3D;
const FocusStop L = FocusStop::PresetList;

}  // namespace

TEST_CASE("Tab goes round the stops; the arrows go among the presets") {
  struct Case {
    CanvasFocus from;
    FocusKey key;
    CanvasFocus to;
  };
  // Eight presets in columns of five: 0-4 and 5-7.
  const Case cases[] = {
      {{B, 0}, FocusKey::Tab, {V, 0}},
      {{V, 0}, FocusKey::Tab, {L, 0}},
      {{L, 3}, FocusKey::Tab, {B, 3}},  // the list keeps its preset
      {{B, 3}, FocusKey::BackTab, {L, 3}},
      {{L, 0}, FocusKey::BackTab, {V, 0}},
      {{V, 0}, FocusKey::BackTab, {B, 0}},
      {{B, 2}, FocusKey::Down, {B, 2}},  // arrows on a switch move nothing
      {{V, 2}, FocusKey::Left, {V, 2}},
      {{L, 0}, FocusKey::Down, {L, 1}},
      {{L, 4}, FocusKey::Down, {L, 5}},  // on into the next column
      {{L, 7}, FocusKey::Down, {L, 0}},  // round the list
      {{L, 0}, FocusKey::Up, {L, 7}},
      {{L, 1}, FocusKey::Right, {L, 6}},
      {{L, 3}, FocusKey::Right, {L, 7}},  // that row is empty: the last preset
      {{L, 6}, FocusKey::Right, {L, 6}},  // the last column
      {{L, 7}, FocusKey::Left, {L, 2}},
      {{L, 2}, FocusKey::Left, {L, 2}},  // the first column
  };
  for (const Case &c : cases) {
    CAPTURE(static_cast<int>(c.from.stop));
    CAPTURE(c.from.preset);
    CAPTURE(static_cast<int>(c.key));
    const CanvasFocus to = MoveFocus(c.from, c.key, 8, 5);
    CHECK(static_cast<int>(to.stop) == static_cast<int>(c.to.stop));
    CHECK(to.preset == c.to.preset);
  }
  // Without rows the list is one column.
  CHECK(MoveFocus({L, 2}, FocusKey::Right, 8, 0).preset == 2);
  CHECK(MoveFocus({L, 2}, FocusKey::Down, 8, 0).preset == 3);
}

TEST_CASE("a preset is unavailable exactly when a click on it does not pick it") {
  GdiplusSession gdiplus;
  REQUIRE(gdiplus.Started());
  struct Case {
    const char *name;
    int32_t width;
    int32_t mode;
    int available;  // the first so many presets
  };
  const Case cases[] = {
      {"two columns", 400, EQ_MODE_PRESETS, 8},
      {"one whole column", 300, EQ_MODE_PRESETS, 5},
      {"no whole column", 199, EQ_MODE_PRESETS, 0},
      {"graph mode", 400, EQ_MODE_GRAPH, 0},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    CAnimCtrl canvas;
    CAnimToggle boost(IDW_BOOST_TOGGLE, nullptr, nullptr);
    CAnimToggle surround(IDW_SURROUND_TOGGLE, nullptr, nullptr);
    CAnimEqualizer graph(IDW_BAND_GRAPH, nullptr, nullptr);
    CAnimEqualizer list(IDW_PRESET_LIST, nullptr, nullptr);
    list.SetRect(220, 10, 220 + c.width, 210);
    list.SetMode(c.mode);
    canvas.AddItem(&list);
    const PanelWidgets widgets = {&canvas, &boost, &surround, &list, &graph};
    for (int i = 0; i < 8; ++i) {
      CAPTURE(i);
      const LONG target = kTargetFirstPreset + i;
      CHECK(TargetAvailable(widgets, target) == (i < c.available));
      // A click at the middle of its cell, as the pointer gives it.
      const RECT r = TargetRect(widgets, target);
      const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
      canvas.HitList().OnMove(x, y);
      canvas.HitList().OnDown(x, y);
      CHECK((list.GetSelected() == i) == (i < c.available));
    }
  }
}
