// tests/panel/GdiplusForTest.cpp
#include "GdiplusForTest.h"

namespace panel_test {

GdiplusForTest::GdiplusForTest() {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiplusForTest::~GdiplusForTest() {
  // A token_ still 0 means that startup gave none, so nothing is shut down.
  if (token_ != 0) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace panel_test
