// skin/SkinFont.h
// Fonts of the skin's texts: the named face, or the platform's generic
// sans-serif family when the system lacks that face or cannot make the font.
#pragma once
#include "skin/GdipOwner.h"

// A font of `face` at `points` points in the given style (Gdiplus::FontStyle
// bits), measured in points; empty only when not even the fallback works.
GpFontOwner CreateSkinFont(const wchar_t *face, float points, int style);

// The generic sans-serif family (borrowed), taken once per process and kept:
// on Windows it is an object GDI+ shares, which no caller may delete. Null
// while GDI+ cannot give it. Valid while GDI+ runs; the control panel starts
// GDI+ once.
Gdiplus::GpFontFamily *GenericSansSerifFamily();
