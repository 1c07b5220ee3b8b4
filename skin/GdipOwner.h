// skin/GdipOwner.h
// Owners of GDI+ flat-API objects: core's ScopedHandle with one traits
// record per release call.
#pragma once
#include "core/ScopedHandle.h"
#include "skin/GdiplusApi.h"

// A GDI+ object is a pointer, null when there is none.
template <typename T>
struct GdipObjectTraits {
  using Type = T *;
  static Type None() { return nullptr; }
  static bool IsNone(Type object) { return object == nullptr; }
};

struct GdipBitmapTraits : GdipObjectTraits<Gdiplus::GpBitmap> {
  static bool Close(Type bitmap) { return gp::GdipDisposeImage(bitmap) == Gdiplus::Ok; }
};
struct GdipGraphicsTraits : GdipObjectTraits<Gdiplus::GpGraphics> {
  static bool Close(Type graphics) { return gp::GdipDeleteGraphics(graphics) == Gdiplus::Ok; }
};
struct GdipSolidFillTraits : GdipObjectTraits<Gdiplus::GpSolidFill> {
  static bool Close(Type brush) { return gp::GdipDeleteBrush(brush) == Gdiplus::Ok; }
};
struct GdipPenTraits : GdipObjectTraits<Gdiplus::GpPen> {
  static bool Close(Type pen) { return gp::GdipDeletePen(pen) == Gdiplus::Ok; }
};
struct GdipFontTraits : GdipObjectTraits<Gdiplus::GpFont> {
  static bool Close(Type font) { return gp::GdipDeleteFont(font) == Gdiplus::Ok; }
};
struct GdipFontFamilyTraits : GdipObjectTraits<Gdiplus::GpFontFamily> {
  static bool Close(Type family) { return gp::GdipDeleteFontFamily(family) == Gdiplus::Ok; }
};

using GpBitmapOwner = ScopedHandle<GdipBitmapTraits>;
using GpGraphicsOwner = ScopedHandle<GdipGraphicsTraits>;
using GpSolidFillOwner = ScopedHandle<GdipSolidFillTraits>;
using GpPenOwner = ScopedHandle<GdipPenTraits>;
using GpFontOwner = ScopedHandle<GdipFontTraits>;
using GpFontFamilyOwner = ScopedHandle<GdipFontFamilyTraits>;
