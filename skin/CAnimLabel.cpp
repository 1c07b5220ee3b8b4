// skin/CAnimLabel.cpp
#include "skin/CAnimLabel.h"
#include "skin/SkinFont.h"

CAnimLabel::CAnimLabel(int32_t id, AnimNotifyProc notify, void *context)
    : CAnimItem(id, notify, context) {}

CAnimLabel::~CAnimLabel() = default;

void CAnimLabel::SetText(int32_t x, int32_t y, const wchar_t *text, const wchar_t *face,
                         int32_t points, uint32_t argb) {
  x_ = x;
  y_ = y;
  text_ = text != nullptr ? text : L"";
  face_ = face != nullptr ? face : L"";
  points_ = points;
  argb_ = argb;
}

// Brush and font are made afresh on every paint.
void CAnimLabel::Paint(Gdiplus::GpGraphics *graphics) {
  if (graphics == nullptr || text_.empty()) return;
  GpSolidFillOwner brush;
  if (gp::GdipCreateSolidFill(argb_, brush.Receive()) != Gdiplus::Ok) return;
  GpFontOwner font =
      CreateSkinFont(face_.c_str(), static_cast<float>(points_), Gdiplus::FontStyleRegular);
  if (!font) return;
  // A layout box of zero size: no wrapping, no clipping.
  Gdiplus::RectF layout(static_cast<float>(x_), static_cast<float>(y_), 0.0f, 0.0f);
  gp::GdipDrawString(graphics, text_.c_str(), -1, font.Get(), &layout, nullptr, brush.Get());
}
