// tests/support/ScreenCapture.h
// Pixels as the screen shows them: a window's client area, the whole window
// or any rectangle of the screen. Read from the screen because under Wine
// another process's window cannot be read through its own DC.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ScreenCapture {
 public:
  // The client area of `window` (which must be on top to be seen).
  bool Take(HWND window);
  // The whole window, frame and caption included.
  bool TakeWhole(HWND window);
  // A rectangle in screen coordinates, right and bottom exclusive.
  bool TakeRect(const RECT &screen);

  // Nothing (0 × 0) after a capture that failed.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixel (x, y) as 0x00RRGGBB, row 0 at the top.
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<uint32_t> &Pixels() const { return pixels_; }

  // Saves the capture as an opaque PNG file; GDI+ must be running.
  bool SavePng(const std::wstring &path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace testsupport
