// tests/skin/SkinTestSupport.h
// What the skin tests share: GDI+ and the image store for one test case, a
// canvas bitmap to paint into and read back, and the coded test images.
#pragma once
#include <cstdint>
#include <vector>
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimHitList.h"
#include "skin/GdiplusSession.h"
#include "skin/GdipOwner.h"
#include "skin/SkinImageStore.h"
#include "tests/support/ImportPatch.h"

// GDI+ for one test case; declare it before anything that holds a GDI+ object.
struct GdiplusScope {
  GdiplusSession session;
};

// The store of this test program's own PNG resources, for one test case.
struct SkinImagesScope {
  SkinImagesScope() { CreateSkinImages(); }
  ~SkinImagesScope() { DestroySkinImages(); }
  SkinImagesScope(const SkinImagesScope &) = delete;
  SkinImagesScope &operator=(const SkinImagesScope &) = delete;
};

constexpr uint32_t kWhite = 0xFFFFFFFF;

// An equalizer widget placed at (left, top, right, bottom) in `mode`, on a
// hit list of its own, with GDI+ and the coded images; its notifications are
// recorded in `seen`, in order.
struct EqualizerFixture {
  struct Notification {
    uint32_t code;
    CAnimItem *sender;
  };
  EqualizerFixture(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t mode);
  // The widget's ten levels are these.
  bool SameBands(const int32_t *levels) const;

  GdiplusScope gdiplus;
  SkinImagesScope images;
  std::vector<Notification> seen;
  CAnimEqualizer widget;
  CAnimHitList hits;
};

// A width × height 32-bit ARGB bitmap, filled with opaque white, with a
// drawing surface on it.
class TestCanvas {
 public:
  TestCanvas(int32_t width, int32_t height, uint32_t fill = kWhite);
  Gdiplus::GpGraphics *Graphics() const { return graphics_.Get(); }
  Gdiplus::GpBitmap *Bitmap() const { return bitmap_.Get(); }
  // Flushes drawing and reads one pixel as ARGB.
  uint32_t Pixel(int32_t x, int32_t y);
  // True when every pixel of the rectangle has this colour.
  bool AllOf(uint32_t argb, int32_t left, int32_t top, int32_t right, int32_t bottom);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  int32_t width_;
  int32_t height_;
  GpBitmapOwner bitmap_;
  GpGraphicsOwner graphics_;
};

// The colour of pixel (column, row) of the coded stand-in for image `id`
// (tests/skin/data/make-test-images.py).
constexpr uint32_t CodedTag(int32_t id) {
  return static_cast<uint32_t>(((id / 10) % 10) * 16 + id % 10);
}
constexpr uint32_t Coded(int32_t id, int32_t row, int32_t column) {
  return 0xFF000000u | (CodedTag(id) << 16) | ((static_cast<uint32_t>(row) & 0xFF) << 8) |
         (static_cast<uint32_t>(column) & 0xFF);
}
// Which coded image a pixel came from (its red channel), the row and the column.
constexpr uint32_t TagOf(uint32_t argb) { return (argb >> 16) & 0xFF; }
constexpr int32_t RowOf(uint32_t argb) { return static_cast<int32_t>((argb >> 8) & 0xFF); }
constexpr int32_t ColumnOf(uint32_t argb) { return static_cast<int32_t>(argb & 0xFF); }

// Counts the fonts this program makes (GdipCreateFont, watched through its
// own import table) while it lives: one for each rendering of an
// equalizer's buffer and each label paint that draws.
class FontCount {
 public:
  FontCount();
  ~FontCount();
  FontCount(const FontCount &) = delete;
  FontCount &operator=(const FontCount &) = delete;
  bool Watching() const { return patch_.Patched(); }
  // The fonts made since the last call.
  int Take();

 private:
  testsupport::ImportPatch patch_;
};
