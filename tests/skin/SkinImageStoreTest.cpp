// tests/skin/SkinImageStoreTest.cpp
// The store over this program's coded PNG resources.
#include <doctest/doctest.h>
#include <initializer_list>
#include "skin/ImageDrawing.h"
#include "skin/SkinBitmap.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// Checks that PNG resources become GDI+ bitmaps that can be found by id, and that their memory is
// given back at the end. Some cases use the global store, created through SkinImagesScope or by
// direct calls; others load one image into a local CPngImage or SkinImageStore. Each case declares
// its GdiplusScope first, so that C++'s reverse order of destruction releases the images before
// the GDI+ session ends. The rows of the expected table must stay in load order, because the first
// case walks them side by side with the store's linked list.
struct ExpectedImage {
  int32_t id;
  int32_t width;
  int32_t height;
  Gdiplus::PixelFormat format;
};

// Sizes and pixel formats of the skin's images (RGB ones have no alpha).
const ExpectedImage kExpected[] = {
    {139, 200, 50, PixelFormat32bppARGB}, {140, 140, 39, PixelFormat24bppRGB},
    {141, 140, 39, PixelFormat24bppRGB},  {142, 80, 80, PixelFormat32bppARGB},
    {144, 80, 80, PixelFormat32bppARGB},  {143, 80, 80, PixelFormat32bppARGB},
    {129, 80, 80, PixelFormat32bppARGB},  {137, 50, 60, PixelFormat32bppARGB},
    {138, 50, 160, PixelFormat24bppRGB},  {130, 50, 160, PixelFormat24bppRGB},
    {135, 40, 18, PixelFormat32bppARGB},  {136, 20, 18, PixelFormat32bppARGB},
    {134, 50, 30, PixelFormat24bppRGB},   {145, 50, 30, PixelFormat24bppRGB},
    {131, 19, 19, PixelFormat32bppARGB},  {132, 19, 19, PixelFormat32bppARGB},
};

}  // namespace

TEST_CASE("the store holds one decoded entry per id, in load order") {
  GdiplusScope gdiplus;
  REQUIRE(gdiplus.session.Started());
  // The global store must not exist until the scope below creates it; one left over from an
  // earlier case would show up here.
  CHECK(TheSkinImageStore() == nullptr);
  SkinImagesScope images;
  const SkinImageStore *store = TheSkinImageStore();
  REQUIRE(store != nullptr);
  CHECK(store->Count() == kSkinImageCount);

  const SkinImageEntry *entry = store->Head();
  for (const ExpectedImage &expected : kExpected) {
    CAPTURE(expected.id);
    REQUIRE(entry != nullptr);
    CHECK(entry->id == expected.id);
    Gdiplus::GpBitmap *bitmap = FindSkinImage(expected.id);
    REQUIRE(bitmap != nullptr);
    // Comparing pointers shows that the lookup hands out the entry's own bitmap and not a copy.
    CHECK(bitmap == entry->image.Bitmap());
    ImageSize size = GetImageSize(bitmap);
    CHECK(size.width == expected.width);
    CHECK(size.height == expected.height);
    Gdiplus::PixelFormat format = 0;
    gp::GdipGetImagePixelFormat(bitmap, &format);
    CHECK(format == expected.format);
    // The bytes stay in a locked movable block for as long as the bitmap lives.
    REQUIRE(entry->image.Block() != nullptr);
    // GMEM_LOCKCOUNT masks the lock count out of the flags, so 1 means exactly one lock is
    // outstanding.
    CHECK((GlobalFlags(entry->image.Block()) & GMEM_LOCKCOUNT) == 1);
    entry = entry->next;
  }
  // The walk has used up one entry per table row, so a null here rules out extra entries at the
  // end.
  CHECK(entry == nullptr);
}

TEST_CASE("an id without a resource has no entry") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  // 133 is a gap inside the range of used ids, while 128 and 146 lie just outside its ends, 129
  // and 145.
  for (int32_t id : {133, 128, 146, 0, -1}) {
    CAPTURE(id);
    CHECK(FindSkinImage(id) == nullptr);
  }
}

TEST_CASE("only the low 16 bits of an id reach the resource lookup") {
  GdiplusScope gdiplus;
  CPngImage image;
  // 0x10000 + 139 is 65675, whose low 16 bits are 139 again, so the 200-pixel-wide image 139 must
  // load.
  CHECK(image.Load(GetModuleHandleW(nullptr), 0x10000 + 139));
  CHECK(image.Bitmap() != nullptr);
  CHECK(GetImageSize(image.Bitmap()).width == 200);
}

TEST_CASE("an image saved at 72 DPI decodes at 96 DPI and draws at its pixel size") {
  // Windows and Wine decode a PNG at the resolution its pHYs chunk names.
  constexpr int32_t kImageAt72Dpi = 172;
  GdiplusScope gdiplus;
  SkinImageStore store;
  store.Load(GetModuleHandleW(nullptr), kImageAt72Dpi);
  Gdiplus::GpBitmap *bitmap = store.Find(kImageAt72Dpi);
  REQUIRE(bitmap != nullptr);
  CHECK(GetImageSize(bitmap).width == 30);
  CHECK(GetImageSize(bitmap).height == 20);
  float dpiX = 0, dpiY = 0;
  gp::GdipGetImageHorizontalResolution(bitmap, &dpiX);
  gp::GdipGetImageVerticalResolution(bitmap, &dpiY);
  CHECK(dpiX == kSkinDpi);
  CHECK(dpiY == kSkinDpi);

  TestCanvas canvas(60, 40);
  // At 72 DPI on a 96 DPI surface, the 30 × 20 image would grow by 96/72 to 40 pixels wide. At its
  // pixel size it covers columns 5 to 34 and rows 5 to 24, which the checks below pin down.
  REQUIRE(DrawWholeImage(canvas.Graphics(), bitmap, 5, 5));
  CHECK(canvas.Pixel(5, 5) == Coded(kImageAt72Dpi, 0, 0));
  CHECK(canvas.Pixel(34, 24) == Coded(kImageAt72Dpi, 19, 29));
  CHECK(canvas.AllOf(kWhite, 35, 0, 60, 40));
  CHECK(canvas.AllOf(kWhite, 0, 25, 60, 40));
}

TEST_CASE("a second CreateSkinImages keeps the one store") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  const SkinImageStore *first = TheSkinImageStore();
  Gdiplus::GpBitmap *panel = FindSkinImage(139);
  CreateSkinImages();
  CHECK(TheSkinImageStore() == first);
  CHECK(TheSkinImageStore()->Count() == kSkinImageCount);
  // An unchanged pointer shows that the image was not loaded again, so bitmaps fetched before the
  // second call stay usable.
  CHECK(FindSkinImage(139) == panel);
}

TEST_CASE("after DestroySkinImages nothing is left") {
  GdiplusScope gdiplus;
  // The handles are copied out before the store is destroyed, because its entries cannot be walked
  // afterwards.
  HGLOBAL blocks[kSkinImageCount] = {};
  CreateSkinImages();
  int n = 0;
  for (const SkinImageEntry *e = TheSkinImageStore()->Head(); e != nullptr; e = e->next)
    blocks[n++] = e->image.Block();
  REQUIRE(n == kSkinImageCount);

  DestroySkinImages();
  CHECK(TheSkinImageStore() == nullptr);
  for (int32_t id : kSkinImageLoadOrder) CHECK(FindSkinImage(id) == nullptr);
  // Freed blocks are no longer valid handles.
  for (HGLOBAL block : blocks) {
    REQUIRE(block != nullptr);
    CHECK(GlobalFlags(block) == GMEM_INVALID_HANDLE);
  }
  DestroySkinImages();  // a second time is harmless
  CHECK(TheSkinImageStore() == nullptr);
}
