// skin/SkinFont.cpp
#include "skin/SkinFont.h"

namespace {

GpFontOwner FontFromFamily(Gdiplus::GpFontFamily *family, float points, int style) {
  GpFontOwner font;
  if (family == nullptr) return font;
  if (gp::GdipCreateFont(family, points, style, Gdiplus::UnitPoint, font.Receive()) !=
      Gdiplus::Ok)
    font.Reset();
  return font;
}

}  // namespace

GpFontOwner CreateSkinFont(const wchar_t *face, float points, int style) {
  GpFontOwner font;
  if (face != nullptr && face[0] != L'\0') {
    GpFontFamilyOwner family;
    // GDI+ finds a family only by its exact name.
    if (gp::GdipCreateFontFamilyFromName(face, nullptr, family.Receive()) == Gdiplus::Ok)
      font = FontFromFamily(family.Get(), points, style);
  }
  if (!font) {
    GpFontFamilyOwner generic;
    if (gp::GdipGetGenericFontFamilySansSerif(generic.Receive()) == Gdiplus::Ok)
      font = FontFromFamily(generic.Get(), points, style);
  }
  return font;
}
