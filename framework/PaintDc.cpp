// framework/PaintDc.cpp
#include "framework/PaintDc.h"

namespace framework {

PaintDc::PaintDc(HWND window) : window_(window), dc_(nullptr), paint_() {
  if (window_ != nullptr) dc_ = BeginPaint(window_, &paint_);
}

PaintDc::~PaintDc() {
  // EndPaint must pair with a successful BeginPaint, so a null dc_ skips it.
  if (dc_ != nullptr) EndPaint(window_, &paint_);
}

}  // namespace framework
