// skin/CAnimLabel.h
// One line of text in a named face, size and colour.
#pragma once
#include <string>
#include "skin/CAnimItem.h"
#include "skin/GdipOwner.h"
#include "skin/PaintMemo.h"

class CAnimLabel : public CAnimItem {
 public:
  CAnimLabel(int32_t id, AnimNotifyProc notify, void *context);
  ~CAnimLabel() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;

  // Top-left corner, text, face name, size in points, ARGB colour.
  void SetText(int32_t x, int32_t y, const wchar_t *text, const wchar_t *face, int32_t points,
               uint32_t argb);

  const std::wstring &GetText() const { return text_; }
  int32_t GetX() const { return x_; }
  int32_t GetY() const { return y_; }
  const std::wstring &GetFace() const { return face_; }
  int32_t GetPoints() const { return points_; }

 private:
  // The label's font in its face and size, regular, with the fallback.
  GpFontOwner MakeFont() const;
  // The brush is made for each drawing and released after it; true unless
  // it, the font or the text failed.
  bool DrawCaption(Gdiplus::GpGraphics *graphics, const GpFontOwner &font) const;
  // The box the text is laid out in on that surface, with a margin of the
  // font's size around it.
  PaintRegion TextRegion(Gdiplus::GpGraphics *graphics, const GpFontOwner &font) const;

  std::wstring text_;
  std::wstring face_;
  int32_t points_ = 0;
  uint32_t argb_ = 0xFF000000;
  int32_t x_ = 0;
  int32_t y_ = 0;
  uint32_t version_ = 0;  // counts SetText calls: what the text looks like
  PaintMemo memo_{2};     // over either image of the switch under a caption
};
