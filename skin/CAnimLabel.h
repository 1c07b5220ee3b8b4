// skin/CAnimLabel.h
// One line of text in a named face, size and colour.
#pragma once
#include <string>
#include "skin/CAnimItem.h"

class CAnimLabel : public CAnimItem {
 public:
  CAnimLabel(int32_t id, AnimNotifyProc notify, void *context);
  ~CAnimLabel() override;
  void Paint(Gdiplus::GpGraphics *graphics) override;

  // Top-left corner, text, face name, size in points, ARGB colour.
  void SetText(int32_t x, int32_t y, const wchar_t *text, const wchar_t *face, int32_t points,
               uint32_t argb);

  const std::wstring &GetText() const { return text_; }

 private:
  std::wstring text_;
  std::wstring face_;
  int32_t points_ = 0;
  uint32_t argb_ = 0xFF000000;
  int32_t x_ = 0;
  int32_t y_ = 0;
};
