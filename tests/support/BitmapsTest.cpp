// tests/support/BitmapsTest.cpp
// Pixels made into a bitmap, saved as PNG and decoded again come back as
// they were; bytes that are no image decode to nothing.
#include <doctest/doctest.h>
#include <cstdint>
#include <vector>
#include "skin/GdiplusSession.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

using namespace testsupport;

TEST_CASE("pixels survive a bitmap, a PNG file and its decoding; no image decodes to nothing") {
  GdiplusSession gdiplus;
  REQUIRE(gdiplus.Started());
  // Three columns, two rows: every channel alone, black, white, a grey.
  const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF,
                                        0x000000, 0xFFFFFF, 0x808080};
  GpBitmapOwner bitmap = BitmapOfPixels(3, 2, pixels);
  REQUIRE(bitmap);
  CHECK(BitmapWidth(bitmap.Get()) == 3);
  CHECK(BitmapHeight(bitmap.Get()) == 2);
  CHECK(BitmapPixels(bitmap.Get()) == pixels);

  TempFolder scratch(L"support-bitmaps");
  REQUIRE(scratch.Made());
  const std::wstring png = scratch.Path(L"pixels.png");
  REQUIRE(SaveBitmapPng(bitmap.Get(), png));
  GpBitmapOwner loaded = LoadBitmapFile(png);
  REQUIRE(loaded);
  CHECK(BitmapPixels(loaded.Get()) == pixels);
  // Decoded from bytes that are gone afterwards, it still reads.
  GpBitmapOwner decoded;
  {
    const std::vector<unsigned char> bytes = ReadFileBytes(png);
    REQUIRE_FALSE(bytes.empty());
    decoded = DecodeBitmap(bytes);
  }
  REQUIRE(decoded);
  CHECK(BitmapPixels(decoded.Get()) == pixels);

  CHECK_FALSE(DecodeBitmap({}));
  CHECK_FALSE(DecodeBitmap({'n', 'o', ' ', 'i', 'm', 'a', 'g', 'e'}));
  CHECK_FALSE(LoadBitmapFile(scratch.Path(L"missing.png")));
  CHECK_FALSE(BitmapOfPixels(3, 2, {0xFF0000}));  // fewer pixels than the size
  CHECK(BitmapPixels(nullptr).empty());
}
