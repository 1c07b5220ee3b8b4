// framework/PaintDc.h
// BeginPaint and EndPaint around one paint handler: the paint device context.
#pragma once
#include <windows.h>

namespace framework {

class PaintDc {
 public:
  explicit PaintDc(HWND window);  // borrowed window
  ~PaintDc();
  PaintDc(const PaintDc &) = delete;
  PaintDc &operator=(const PaintDc &) = delete;

  HDC Handle() const { return dc_; }  // null when BeginPaint failed
  const PAINTSTRUCT &Info() const { return paint_; }

 private:
  HWND window_;
  HDC dc_;
  PAINTSTRUCT paint_;
};

}  // namespace framework
