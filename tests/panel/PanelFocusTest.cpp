// tests/panel/PanelFocusTest.cpp
// The keyboard's focus rules, the shape of the accessible tree, and which
// presets a screen reader is told are unavailable: exactly those a click on
// their cell does not pick.
#include <doctest/doctest.h>
#include <vector>
#include "panel/AccessibleTree.h"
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
    int32_t selected;  // the picked preset, -1 for none
    CanvasFocus to;
  };
  // The panel's presets in columns of five: 0-4 and 5-7.
  const int32_t last = kTargetPresets - 1;
  const Case cases[] = {
      {{B, 0}, FocusKey::Tab, -1, {V, 0}},
      {{V, 0}, FocusKey::Tab, -1, {L, 0}},  // none picked: the first
      {{V, 0}, FocusKey::Tab, 2, {L, 2}},   // into the list: the picked preset
      {{L, 3}, FocusKey::Tab, 3, {B, 3}},
      {{B, 3}, FocusKey::BackTab, 6, {L, 6}},
      {{B, 3}, FocusKey::BackTab, -1, {L, 0}},
      {{L, 0}, FocusKey::BackTab, 0, {V, 0}},
      {{V, 0}, FocusKey::BackTab, -1, {B, 0}},
      {{B, 2}, FocusKey::Down, -1, {B, 2}},  // arrows on a switch move nothing
      {{V, 2}, FocusKey::Left, -1, {V, 2}},
      {{L, 0}, FocusKey::Down, 0, {L, 1}},
      {{L, 4}, FocusKey::Down, 4, {L, 5}},  // on into the next column
      {{L, last}, FocusKey::Down, last, {L, 0}},  // round the list
      {{L, 0}, FocusKey::Up, 0, {L, last}},
      {{L, 1}, FocusKey::Right, 1, {L, 6}},
      {{L, 3}, FocusKey::Right, 3, {L, last}},  // that row is empty: the last preset
      {{L, 6}, FocusKey::Right, 6, {L, 6}},  // the last column
      {{L, last}, FocusKey::Left, last, {L, 2}},
      {{L, 5}, FocusKey::Left, 5, {L, 0}},  // the top of the second column
      {{L, 2}, FocusKey::Left, 2, {L, 2}},  // the first column
  };
  for (const Case &c : cases) {
    CAPTURE(static_cast<int>(c.from.stop));
    CAPTURE(c.from.preset);
    CAPTURE(static_cast<int>(c.key));
    CAPTURE(c.selected);
    const CanvasFocus to = MoveFocus(c.from, c.key, kTargetPresets, 5, c.selected);
    CHECK(static_cast<int>(to.stop) == static_cast<int>(c.to.stop));
    CHECK(to.preset == c.to.preset);
  }
  // Without rows the list is one column.
  CHECK(MoveFocus({L, 2}, FocusKey::Right, kTargetPresets, 0, 2).preset == 2);
  CHECK(MoveFocus({L, 2}, FocusKey::Down, kTargetPresets, 0, 2).preset == 3);
}

TEST_CASE("the tree: the canvas holds the switches, the presets' group and the graph") {
  struct Case {
    int node;
    LONG childId;
    LONG target;  // 0: not a target
    int group;    // 0: not a group
  };
  const Case cases[] = {
      {kCanvasNode, 1, kTargetBoost, 0},
      {kCanvasNode, 2, kTargetSurround, 0},
      {kCanvasNode, 3, 0, kPresetGroupNode},
      {kCanvasNode, 4, kTargetGraph, 0},
      {kCanvasNode, 5, 0, 0},
      {kCanvasNode, 0, 0, 0},
      {kPresetGroupNode, 1, kTargetFirstPreset, 0},
      {kPresetGroupNode, kTargetPresets, kTargetFirstPreset + kTargetPresets - 1, 0},
      {kPresetGroupNode, kTargetPresets + 1, 0, 0},
      {kTreeNodeCount, 1, 0, 0},
  };
  CHECK(TreeChildCount(kCanvasNode) == 4);
  CHECK(TreeChildCount(kPresetGroupNode) == kTargetPresets);
  for (const Case &c : cases) {
    CAPTURE(c.node);
    CAPTURE(c.childId);
    const TreeChild child = TreeChildOf(c.node, c.childId);
    CHECK(child.target == c.target);
    CHECK(child.group == c.group);
    // Each target is found again where the tree holds it.
    if (c.target != 0) {
      const TreePlace place = TreePlaceOf(c.target);
      CHECK(place.node == c.node);
      CHECK(place.childId == c.childId);
    }
  }
  CHECK(TreePlaceOf(0).childId == 0);
  CHECK(TreePlaceOf(kTargetCount + 1).childId == 0);
  // The group's events and WM_GETOBJECT use an object id of its own.
  CHECK(TreeObjectId(kCanvasNode) == static_cast<LONG>(OBJID_CLIENT));
  CHECK(TreeObjectId(kPresetGroupNode) > 0);
  CHECK(TreeNodeOfObjectId(TreeObjectId(kPresetGroupNode)) == kPresetGroupNode);
  CHECK(TreeNodeOfObjectId(static_cast<LONG>(OBJID_CLIENT)) == kCanvasNode);
  CHECK(TreeNodeOfObjectId(static_cast<LONG>(OBJID_WINDOW)) == -1);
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
      {"two columns", 400, EQ_MODE_PRESETS, kTargetPresets},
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
    for (int i = 0; i < kTargetPresets; ++i) {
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
