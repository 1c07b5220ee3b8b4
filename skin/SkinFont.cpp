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

Gdiplus::GpFontFamily *GenericSansSerifFamily() {
  // A failed attempt is tried again at the next call.
  static Gdiplus::GpFontFamily *family = nullptr;
  if (family == nullptr && gp::GdipGetGenericFontFamilySansSerif(&family) != Gdiplus::Ok)
    family = nullptr;
  return family;
}

GpFontOwner CreateSkinFont(const wchar_t *face, float points, int style) {
  GpFontOwner font;
  if (face != nullptr && face[0] != L'\0') {
    GpFontFamilyOwner family;
    // GDI+ finds a family only by its exact name.
    if (gp::GdipCreateFontFamilyFromName(face, nullptr, family.Receive()) == Gdiplus::Ok)
      font = FontFromFamily(family.Get(), points, style);
  }
  if (!font) font = FontFromFamily(GenericSansSerifFamily(), points, style);
  return font;
}
