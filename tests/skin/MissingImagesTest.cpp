// tests/skin/MissingImagesTest.cpp
// A program whose skin lacks images: a corrupt PNG leaves an entry without
// bitmap, and every widget without its images draws nothing of them and
// does not crash.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimHitList.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimPanel.h"
#include "skin/CAnimToggle.h"
#include "skin/CanvasRendering.h"
#include "tests/skin/SkinTestSupport.h"

TEST_CASE("a corrupt PNG keeps its entry, without bitmap or memory block") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  const SkinImageStore *store = TheSkinImageStore();
  REQUIRE(store != nullptr);
  CHECK(store->Count() == kSkinImageCount);  // every id has an entry
  const SkinImageEntry *entry = store->Head();
  for (int32_t id : kSkinImageLoadOrder) {
    CAPTURE(id);
    REQUIRE(entry != nullptr);
    CHECK(entry->id == id);
    bool decoded = id == 139;
    CHECK((entry->image.Bitmap() != nullptr) == decoded);
    CHECK((entry->image.Block() != nullptr) == decoded);
    CHECK((FindSkinImage(id) != nullptr) == decoded);
    entry = entry->next;
  }
  CHECK(FindSkinImage(133) == nullptr);

  CPngImage corrupt;
  CHECK_FALSE(corrupt.Load(GetModuleHandleW(nullptr), 140));
  CHECK(corrupt.Bitmap() == nullptr);
  CHECK(corrupt.Block() == nullptr);
  CPngImage absent;
  CHECK_FALSE(absent.Load(GetModuleHandleW(nullptr), 141));
}

TEST_CASE("widgets whose images are missing draw nothing of them and do not crash") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  CAnimPanel panel(4097, nullptr, nullptr);
  panel.SetBandRect(0, 0, 300, 200);  // image 137 is absent
  CAnimImage emblem(4098, nullptr, nullptr);
  emblem.SetAnimation(nullptr, 0, 200, 20, 100);
  CAnimToggle toggle(4099, nullptr, nullptr);
  toggle.Place(30, 40);  // off image corrupt, on image absent
  std::vector<CAnimItem *> items = {&panel, &emblem, &toggle};
  for (int32_t state : {0, 1}) {
    toggle.SetState(state);
    TickAnimItems(items);
    GpBitmapOwner frame = RenderAnimItems(items, 320, 220);
    REQUIRE(frame);
    TestCanvas canvas(320, 220);
    gp::GdipDrawImageI(canvas.Graphics(), frame.Get(), 0, 0);
    CHECK(canvas.AllOf(kWhite, 0, 0, 320, 220));
  }
  // The switch still takes clicks where its plate would be.
  CAnimHitList hits;
  toggle.Attach(&hits);
  CHECK(toggle.HotSpot().right == 170);
  CHECK(toggle.HotSpot().bottom == 79);
  CHECK(hits.OnDown(100, 60) == 1);
}

TEST_CASE("an equalizer without its images keeps its layout and its hit rules") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  std::vector<uint32_t> codes;
  CAnimEqualizer list(4109, [](uint32_t code, CAnimItem *, void *context) {
    static_cast<std::vector<uint32_t> *>(context)->push_back(code);
  }, &codes);
  list.SetRect(220, 10, 620, 210);
  CAnimEqualizer graph(4100, nullptr, nullptr);
  graph.SetRect(220, 160, 620, 380);
  graph.SetMode(EQ_MODE_GRAPH);
  const int32_t levels[kBandCount] = {6, -6, 0, 1, -1, 16, -20, 0, 0, 0};
  graph.SetBands(levels);

  TestCanvas canvas(640, 430);
  graph.Paint(canvas.Graphics());
  list.Paint(canvas.Graphics());
  CHECK(canvas.Pixel(250, 300) == kWhite);  // no background band, no bars
  CHECK(canvas.Pixel(220 + 40, 300) == 0xFFA9A9A9);  // but the grid

  CHECK(list.HotSpot().top == 50);  // the band keeps its 160 rows
  CAnimHitList hits;
  list.Attach(&hits);
  CHECK(hits.OnMove(230, 60) == 2);
  CHECK(hits.OnDown(230, 60) == 1);
  CHECK(list.GetSelected() == 0);
  CHECK(codes.size() == 1);
  TestCanvas after(640, 430);
  list.Paint(after.Graphics());  // a check mark without image: nothing
  CHECK(after.Pixel(225, 55) == kWhite);
}
