// tests/framework/GeometryTest.cpp
// The placement rules and the run-time class record, as tables.
#include <doctest/doctest.h>
#include "framework/Dialog.h"
#include "framework/Geometry.h"
#include "framework/RuntimeClass.h"
#include "framework/SubclassedControl.h"
#include <string>

using framework::CentredIn;
using framework::IconOrigin;
using framework::KeptPosition;

// Position means the top-left corner alone. In the last row the right and bottom edges change from
// 90, 80 to 10, 10, yet the corner stays at 30, 40 and the position counts as kept.
TEST_CASE("a dialog kept its position when only its size changed") {
  struct Case {
    RECT before, after;
    bool kept;
  } cases[] = {
      {{0, 0, 100, 50}, {0, 0, 100, 50}, true},
      {{0, 0, 100, 50}, {0, 0, 640, 430}, true},  // resized at the same corner
      {{0, 0, 100, 50}, {1, 0, 101, 50}, false},
      {{0, 0, 100, 50}, {0, -1, 100, 49}, false},
      {{30, 40, 90, 80}, {30, 40, 10, 10}, true},
  };
  for (const Case &c : cases) {
    CAPTURE(c.after.left);
    CAPTURE(c.after.top);
    CHECK(KeptPosition(c.before, c.after) == c.kept);
  }
}

TEST_CASE("centring in an area keeps the size and stays inside the area") {
  struct Case {
    RECT window, area, expected;
  } cases[] = {
      {{0, 0, 640, 430}, {0, 0, 1280, 1024}, {320, 297, 960, 727}},
      {{5, 5, 105, 55}, {0, 0, 1280, 994}, {590, 472, 690, 522}},       // a task bar at the bottom
      {{0, 0, 100, 50}, {100, 30, 300, 130}, {150, 55, 250, 105}},      // an area not at the origin
      {{0, 0, 101, 51}, {0, 0, 200, 100}, {49, 24, 150, 75}},           // odd sizes round down
      {{0, 0, 300, 200}, {0, 0, 200, 100}, {0, 0, 300, 200}},           // larger: top-left in the area
      {{0, 0, 300, 200}, {50, 40, 250, 140}, {50, 40, 350, 240}},
  };
  for (const Case &c : cases) {
    // The corner is the area's corner plus half the free space: (1280 - 640) / 2 = 320 and (1024 -
    // 430) / 2 = 297 in the first row. When the window is larger than the area the free space is
    // negative, and the area's own corner is expected instead.
    const RECT r = CentredIn(c.window, c.area);
    CAPTURE(r.left);
    CAPTURE(r.top);
    CHECK(r.left == c.expected.left);
    CHECK(r.top == c.expected.top);
    CHECK(r.right == c.expected.right);
    CHECK(r.bottom == c.expected.bottom);
  }
}

TEST_CASE("the minimised icon is centred in the client area, rounding up") {
  struct Case {
    RECT client;
    int iconWidth, iconHeight;
    LONG x, y;
  } cases[] = {
      {{0, 0, 160, 27}, 32, 32, 64, -2},
      {{0, 0, 33, 33}, 32, 32, 1, 1},
      {{0, 0, 32, 32}, 32, 32, 0, 0},
      {{0, 0, 0, 0}, 32, 32, -15, -15},
  };
  for (const Case &c : cases) {
    // The expected values follow (client - icon + 1) / 2 with division towards zero: (160 - 32 +
    // 1) / 2 = 64 and (27 - 32 + 1) / 2 = -2. Unlike a dialog, an icon larger than its area gets a
    // negative origin.
    const POINT p = IconOrigin(c.client, c.iconWidth, c.iconHeight);
    CHECK(p.x == c.x);
    CHECK(p.y == c.y);
  }
}

namespace {
// The record links to its base's record by address, which is what IsDerivedFrom has to go by.
const framework::RuntimeClass kCanvasRecord = {"CAnimCtrl", &framework::SubclassedControl::runtimeClass};
}  // namespace

TEST_CASE("a run-time class record knows its name and its bases") {
  CHECK(std::string(kCanvasRecord.name) == "CAnimCtrl");
  // A class counts as derived from itself. The Window check below needs the chain followed beyond
  // the direct base.
  CHECK(kCanvasRecord.IsDerivedFrom(kCanvasRecord));
  CHECK(kCanvasRecord.IsDerivedFrom(framework::SubclassedControl::runtimeClass));
  CHECK(kCanvasRecord.IsDerivedFrom(framework::Window::runtimeClass));
  CHECK_FALSE(kCanvasRecord.IsDerivedFrom(framework::Dialog::runtimeClass));
  CHECK_FALSE(framework::Window::runtimeClass.IsDerivedFrom(kCanvasRecord));

  framework::SubclassedControl control;
  CHECK(control.IsKindOf(framework::Window::runtimeClass));
  CHECK_FALSE(control.IsKindOf(framework::Dialog::runtimeClass));
  // No window is created here; the class record is available from the object alone.
  framework::Dialog dialog(1);
  CHECK(std::string(dialog.ClassRecord().name) == "Dialog");
}
