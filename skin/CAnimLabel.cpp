// skin/CAnimLabel.cpp
#include "skin/CAnimLabel.h"
#include <cmath>
#include "skin/SkinFont.h"

CAnimLabel::CAnimLabel(int32_t id, AnimNotifyProc notify, void *context)
    : CAnimItem(id, notify, context) {}

CAnimLabel::~CAnimLabel() = default;

void CAnimLabel::SetText(int32_t x, int32_t y, const wchar_t *text, const wchar_t *face,
                         int32_t points, uint32_t argb) {
  x_ = x;
  y_ = y;
  // Null is stored as an empty string, since std::wstring cannot be built from a null pointer;
  // Paint then draws nothing for an empty text.
  text_ = text != nullptr ? text : L"";
  face_ = face != nullptr ? face : L"";
  points_ = points;
  argb_ = argb;
  // The version is the whole paint key, so a setter that changed the look without raising it would
  // leave the key of the old picture in use. Setting equal values again also gives a new key.
  ++version_;
}

GpFontOwner CAnimLabel::MakeFont() const {
  return CreateSkinFont(face_.c_str(), static_cast<float>(points_), Gdiplus::FontStyleRegular);
}

// On the canvas's frame the text is drawn once and then written again for as
// long as the pixels under it stay the same. A paint that draws makes the
// font once, for both the text's region and its drawing.
void CAnimLabel::Paint(Gdiplus::GpGraphics *graphics) {
  if (graphics == nullptr || text_.empty()) return;
  PaintKey key;
  key.Add(static_cast<intptr_t>(version_));
  GpFontOwner font;
  bool made = false;
  auto paintFont = [&]() -> const GpFontOwner & {
    if (!made) font = MakeFont();
    // Set even when no font could be made, so one paint tries only once. TextRegion then answers
    // with the unbounded region and DrawCaption with false.
    made = true;
    return font;
  };
  memo_.Paint(graphics, key, [&] { return TextRegion(graphics, paintFont()); },
              [&] { return DrawCaption(graphics, paintFont()); });
}

bool CAnimLabel::DrawCaption(Gdiplus::GpGraphics *graphics, const GpFontOwner &font) const {
  GpSolidFillOwner brush;
  if (gp::GdipCreateSolidFill(argb_, brush.Receive()) != Gdiplus::Ok) return false;
  if (!font) return false;
  // A layout box of zero size: no wrapping, no clipping.
  Gdiplus::RectF layout(static_cast<float>(x_), static_cast<float>(y_), 0.0f, 0.0f);
  return gp::GdipDrawString(graphics, text_.c_str(), -1, font.Get(), &layout, nullptr,
                            brush.Get()) == Gdiplus::Ok;
}

PaintRegion CAnimLabel::TextRegion(Gdiplus::GpGraphics *graphics,
                                   const GpFontOwner &font) const {
  // About a million pixels each way, the answer when the text cannot be measured: a region too
  // large still covers the text, one too small might not.
  constexpr int32_t kAnywhere = 1 << 20;
  const PaintRegion everywhere = {-kAnywhere, -kAnywhere, kAnywhere, kAnywhere};
  Gdiplus::RectF layout(static_cast<float>(x_), static_cast<float>(y_), 0.0f, 0.0f);
  Gdiplus::RectF box;
  float em = 0.0f;
  float dpi = 0.0f;
  if (!font ||
      gp::GdipMeasureString(graphics, text_.c_str(), -1, font.Get(), &layout, nullptr, &box,
                            nullptr, nullptr) != Gdiplus::Ok ||
      gp::GdipGetFontSize(font.Get(), &em) != Gdiplus::Ok ||
      gp::GdipGetDpiY(graphics, &dpi) != Gdiplus::Ok)
    return everywhere;
  // The em size turned from points into pixels, plus one: 12 points at 96 dpi give 16, so the
  // margin is 17.
  const int32_t margin = static_cast<int32_t>(std::ceil(em * dpi / 72.0f)) + 1;
  // The near edges round down and the far edges up, so a fractional box never loses a pixel.
  return {static_cast<int32_t>(std::floor(box.X)) - margin,
          static_cast<int32_t>(std::floor(box.Y)) - margin,
          static_cast<int32_t>(std::ceil(box.X + box.Width)) + margin,
          static_cast<int32_t>(std::ceil(box.Y + box.Height)) + margin};
}
