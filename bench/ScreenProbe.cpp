// bench/ScreenProbe.cpp
#include "bench/ScreenProbe.h"
#include <cstdlib>

namespace {

// Judges a window's colour from the desktop's pixels, so whatever covers the window is what gets
// read. Each channel may differ by 8: an expected 0x18 accepts 0x10 to 0x20.
bool Near(COLORREF pixel, COLORREF rgb) {
  // CLR_INVALID is 0xFFFFFFFF, whose channel bytes would otherwise pass for white.
  if (pixel == CLR_INVALID) return false;
  // GetPixel gives 0x00BBGGRR.
  const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
  const int er = (rgb >> 16) & 0xFF, eg = (rgb >> 8) & 0xFF, eb = rgb & 0xFF;
  return std::abs(r - er) <= 8 && std::abs(g - eg) <= 8 && std::abs(b - eb) <= 8;
}

}  // namespace

bool ShowsColour(HWND window, int x, int y, COLORREF rgb) {
  if (window == nullptr || !IsWindowVisible(window)) return false;
  POINT origin = {0, 0};
  if (!ClientToScreen(window, &origin)) return false;
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return false;
  const int sx = origin.x + x, sy = origin.y + y;
  bool shows = Near(GetPixel(screen, sx, sy), rgb) && Near(GetPixel(screen, sx + 1, sy), rgb) &&
               Near(GetPixel(screen, sx, sy + 1), rgb);
  ReleaseDC(nullptr, screen);
  return shows;
}
