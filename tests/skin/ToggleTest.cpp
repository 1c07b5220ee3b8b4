// tests/skin/ToggleTest.cpp
// CAnimToggle: its two images, placing, flipping and its hot spot.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimHitList.h"
#include "skin/CAnimToggle.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// Paints toggles onto a canvas and feeds mouse positions to a hit list, then compares pixels,
// states and recorded notifications. The coded images carry their id, row and column in each
// pixel, so a single pixel tells which image was drawn and at what offset. Record gets the address
// of a case's vector as its context, so that vector must outlive the toggle's last notification.
struct Notification {
  uint32_t code;
  CAnimItem *sender;
  void *context;
};

void Record(uint32_t code, CAnimItem *sender, void *context) {
  static_cast<std::vector<Notification> *>(context)->push_back({code, sender, context});
}

}  // namespace

TEST_CASE("a placed toggle shows the on image for 1 and the off image otherwise") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimToggle toggle(4099, nullptr, nullptr);
  toggle.Place(30, 40);
  struct Case {
    int32_t state;
    int32_t image;
  };
  // Only exactly 1 selects image 141; 2 and -1 fall back to the off image, 140.
  for (Case c : {Case{0, 140}, Case{1, 141}, Case{2, 140}, Case{-1, 140}}) {
    CAPTURE(c.state);
    toggle.SetState(c.state);
    TestCanvas canvas(200, 100);
    toggle.Paint(canvas.Graphics());
    CHECK(canvas.Pixel(30, 40) == Coded(c.image, 0, 0));
    // The images are 140 × 39, so from (30, 40) the last pixel is at 30 + 139 = 169 and 40 + 38 =
    // 78. The next three checks look one pixel outside the left, right and bottom edges.
    CHECK(canvas.Pixel(169, 78) == Coded(c.image, 38, 139));
    CHECK(canvas.Pixel(29, 40) == kWhite);
    CHECK(canvas.Pixel(170, 78) == kWhite);
    CHECK(canvas.Pixel(30, 79) == kWhite);
  }
  const AnimHotSpot &spot = toggle.HotSpot();
  CHECK(spot.left == 30);
  CHECK(spot.top == 40);
  // The far edges are exclusive: 30 + 140 = 170 and 40 + 39 = 79.
  CHECK(spot.right == 170);  // the on image's size
  CHECK(spot.bottom == 79);
  CHECK(spot.mask == (HS_DOWN | HS_HOVER));
}

TEST_CASE("Place takes given images; the hot spot follows the on image") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimToggle toggle(1, nullptr, nullptr);
  toggle.Place(0, 0, FindSkinImage(134), FindSkinImage(136));  // 50 × 30 off, 20 × 18 on
  CHECK(toggle.HotSpot().right == 20);
  CHECK(toggle.HotSpot().bottom == 18);
  TestCanvas canvas(60, 40);
  toggle.Paint(canvas.Graphics());
  // The toggle is still off, so the larger image is painted out to its last pixel although the hot
  // spot ends at 20 × 18.
  CHECK(canvas.Pixel(49, 29) == Coded(134, 29, 49));
  toggle.SetState(1);
  TestCanvas on(60, 40);
  toggle.Paint(on.Graphics());
  CHECK(on.Pixel(0, 0) == Coded(136, 0, 0));
}

TEST_CASE("an unplaced toggle draws nothing and takes no clicks") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  std::vector<Notification> seen;
  CAnimToggle toggle(1, &Record, &seen);
  CAnimHitList hits;
  toggle.Attach(&hits);
  for (int32_t state : {0, 1}) {
    toggle.SetState(state);
    TestCanvas canvas(200, 100);
    toggle.Paint(canvas.Graphics());
    CHECK(canvas.AllOf(kWhite, 0, 0, 200, 100));
  }
  // The origin is tried as well, since an empty spot at (0, 0) must not take even that point.
  for (int32_t x : {0, 1, 50}) {
    CHECK(hits.OnDown(x, x) == 0);
    CHECK(hits.OnMove(x, x) == 0);
  }
  CHECK(seen.empty());
  CHECK(toggle.GetState() == 1);
}

TEST_CASE("a press flips the toggle and notifies; hover asks for the hand") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  std::vector<Notification> seen;
  CAnimToggle toggle(4108, &Record, &seen);
  CAnimHitList hits;
  toggle.Place(30, 100);
  toggle.Attach(&hits);
  CHECK(hits.Count() == 1);
  CHECK(toggle.Tick() == 0);

  CHECK(hits.OnMove(100, 120) == 2);
  CHECK(hits.OnUp(100, 120) == 0);  // a release changes nothing
  CHECK(seen.empty());

  CHECK(hits.OnDown(100, 120) == 1);
  CHECK(toggle.GetState() == 1);
  REQUIRE(seen.size() == 1);
  CHECK(seen[0].code == AN_TOGGLED);
  CHECK(seen[0].sender == &toggle);
  CHECK(seen[0].context == &seen);
  CHECK(toggle.Tick() == 1);  // the pending repaint, once
  CHECK(toggle.Tick() == 0);

  // The left and top edges belong to the spot, so its very corner flips the toggle back to 0.
  CHECK(hits.OnDown(30, 100) == 1);
  CHECK(toggle.GetState() == 0);
  CHECK(hits.OnDown(170, 120) == 0);  // right edge: outside
  CHECK(hits.OnDown(100, 139) == 0);  // bottom edge: outside
  // Two presses hit and two missed, so only two notifications may exist.
  CHECK(seen.size() == 2);
}

TEST_CASE("Flip makes 1 of 0 and 0 of anything else; SetState does not notify") {
  std::vector<Notification> seen;
  CAnimToggle toggle(1, &Record, &seen);
  struct Case {
    int32_t before;
    int32_t after;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}, Case{-7, 0}}) {
    CAPTURE(c.before);
    toggle.SetState(c.before);
    toggle.Flip();
    CHECK(toggle.GetState() == c.after);
  }
  // Four rounds each call SetState and Flip once; a notifying SetState would make this eight.
  CHECK(seen.size() == 4);
}
