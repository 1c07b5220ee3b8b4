// skin/SkinBitmap.h
// The one resolution of every bitmap of the skin. The layout is fixed in
// pixels, but GDI+ sizes an unscaled image piece by the ratio of the image's
// resolution to the surface's, and a font in points by the surface's: a
// bitmap made at a display of 120 DPI would draw every 96-DPI skin piece at
// 125 % and every text 25 % larger. At 96 DPI everywhere, a pixel of an image
// is a pixel of the canvas and a point is what it is at 96 DPI.
#pragma once
#include <cstdint>
#include "skin/GdipOwner.h"

constexpr float kSkinDpi = 96.0f;

// Gives `bitmap` the skin's resolution; false when there is none or GDI+ refuses.
bool SetSkinResolution(Gdiplus::GpBitmap *bitmap);

// A width × height 32-bit ARGB bitmap at the skin's resolution, whatever the
// display's; empty when it cannot be made.
GpBitmapOwner CreateSkinBitmap(int32_t width, int32_t height);
