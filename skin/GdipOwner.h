// skin/GdipOwner.h
// Move-only owners of GDI+ flat-API objects, one release call each.
#pragma once
#include "skin/GdiplusApi.h"

template <typename T, typename Release>
class GdipOwner {
 public:
  GdipOwner() = default;
  explicit GdipOwner(T *object) : object_(object) {}
  ~GdipOwner() { Reset(); }
  GdipOwner(const GdipOwner &) = delete;
  GdipOwner &operator=(const GdipOwner &) = delete;
  GdipOwner(GdipOwner &&other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  GdipOwner &operator=(GdipOwner &&other) noexcept {
    if (this != &other) {
      Reset();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }

  T *Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // For the out-parameter of a Gdip*Create* call; releases what was held.
  T **Receive() {
    Reset();
    return &object_;
  }
  void Reset(T *object = nullptr) {
    if (object_ != nullptr) Release()(object_);
    object_ = object;
  }

 private:
  T *object_ = nullptr;
};

struct GdipImageRelease {
  void operator()(Gdiplus::GpImage *image) const { gp::GdipDisposeImage(image); }
};
struct GdipGraphicsRelease {
  void operator()(Gdiplus::GpGraphics *graphics) const { gp::GdipDeleteGraphics(graphics); }
};
struct GdipBrushRelease {
  void operator()(Gdiplus::GpBrush *brush) const { gp::GdipDeleteBrush(brush); }
};
struct GdipPenRelease {
  void operator()(Gdiplus::GpPen *pen) const { gp::GdipDeletePen(pen); }
};
struct GdipFontRelease {
  void operator()(Gdiplus::GpFont *font) const { gp::GdipDeleteFont(font); }
};
struct GdipFontFamilyRelease {
  void operator()(Gdiplus::GpFontFamily *family) const { gp::GdipDeleteFontFamily(family); }
};

using GpBitmapOwner = GdipOwner<Gdiplus::GpBitmap, GdipImageRelease>;
using GpGraphicsOwner = GdipOwner<Gdiplus::GpGraphics, GdipGraphicsRelease>;
using GpSolidFillOwner = GdipOwner<Gdiplus::GpSolidFill, GdipBrushRelease>;
using GpPenOwner = GdipOwner<Gdiplus::GpPen, GdipPenRelease>;
using GpFontOwner = GdipOwner<Gdiplus::GpFont, GdipFontRelease>;
using GpFontFamilyOwner = GdipOwner<Gdiplus::GpFontFamily, GdipFontFamilyRelease>;
