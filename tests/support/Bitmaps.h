// tests/support/Bitmaps.h
// GDI+ bitmaps for comparing pictures: decoded from image bytes or files,
// made from pixels 0x00RRGGBB and read back as such, saved as PNG. GDI+ must
// be running.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "skin/GdipOwner.h"

namespace testsupport {

// The image the bytes hold (PNG, BMP ... whatever GDI+ reads) as a 32-bit
// ARGB bitmap of its own: the bytes may go. Empty when they do not decode.
GpBitmapOwner DecodeBitmap(const std::vector<unsigned char> &bytes);
// The same for the bytes of an image file; the file is not held open.
GpBitmapOwner LoadBitmapFile(const std::wstring &path);

// An opaque width × height bitmap of `pixels` (0x00RRGGBB, row 0 at the top,
// width × height of them); empty when it cannot be made.
GpBitmapOwner BitmapOfPixels(int width, int height, const std::vector<uint32_t> &pixels);

// A bitmap's size; 0 × 0 for none.
int BitmapWidth(Gdiplus::GpBitmap *bitmap);
int BitmapHeight(Gdiplus::GpBitmap *bitmap);
// Its pixels as 0x00RRGGBB (the alpha dropped), row 0 at the top; empty when
// they cannot be read.
std::vector<uint32_t> BitmapPixels(Gdiplus::GpBitmap *bitmap);

bool SaveBitmapPng(Gdiplus::GpBitmap *bitmap, const std::wstring &path);

}  // namespace testsupport
