// skin/GdipOwner.h
// Owners of GDI+ flat-API objects: core's ScopedHandle with one traits
// record per release call.
#pragma once
#include "core/ScopedHandle.h"
#include "skin/GdiplusApi.h"

// An object of type T, released by `Delete` (which may take a base type).
template <typename T, typename Base, Gdiplus::GpStatus(WINGDIPAPI *Delete)(Base *)>
struct GdipTraits : NullMeansNone<T *> {
  static bool Close(T *object) { return Delete(object) == Gdiplus::Ok; }
};

using GpBitmapOwner =
    ScopedHandle<GdipTraits<Gdiplus::GpBitmap, Gdiplus::GpImage, gp::GdipDisposeImage>>;
using GpGraphicsOwner =
    ScopedHandle<GdipTraits<Gdiplus::GpGraphics, Gdiplus::GpGraphics, gp::GdipDeleteGraphics>>;
using GpSolidFillOwner =
    ScopedHandle<GdipTraits<Gdiplus::GpSolidFill, Gdiplus::GpBrush, gp::GdipDeleteBrush>>;
using GpPenOwner = ScopedHandle<GdipTraits<Gdiplus::GpPen, Gdiplus::GpPen, gp::GdipDeletePen>>;
using GpFontOwner = ScopedHandle<GdipTraits<Gdiplus::GpFont, Gdiplus::GpFont, gp::GdipDeleteFont>>;
using GpFontFamilyOwner = ScopedHandle<
    GdipTraits<Gdiplus::GpFontFamily, Gdiplus::GpFontFamily, gp::GdipDeleteFontFamily>>;
using GpStringFormatOwner = ScopedHandle<
    GdipTraits<Gdiplus::GpStringFormat, Gdiplus::GpStringFormat, gp::GdipDeleteStringFormat>>;
