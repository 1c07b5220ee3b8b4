// tests/panel/GdiplusForTest.h
// GDI+ for the test program's own decoding, drawing and saving.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace panel_test {

class GdiplusForTest {
 public:
  GdiplusForTest();
  ~GdiplusForTest();
  GdiplusForTest(const GdiplusForTest &) = delete;
  GdiplusForTest &operator=(const GdiplusForTest &) = delete;

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace panel_test
