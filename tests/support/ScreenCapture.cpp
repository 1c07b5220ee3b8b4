// tests/support/ScreenCapture.cpp
#include "tests/support/ScreenCapture.h"

#include "tests/support/Bitmaps.h"

namespace testsupport {

namespace {

// The screen's DC for one capture.
class ScreenDc {
 public:
  // Copies a rectangle of the screen into 32-bit pixels. Take and TakeWhole work out a window's
  // rectangle and hand it to TakeRect, which blits from the screen's DC into a DIB section and
  // copies the bits out. ScreenDc and DibSurface own the GDI handles for one capture, so an early
  // return releases them.
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc &) = delete;
  ScreenDc &operator=(const ScreenDc &) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// A memory DC with a top-down 32-bit DIB section selected into it.
class DibSurface {
 public:
  // Each step runs only if the one before it succeeded; Ready() then tells whether the whole chain
  // did.
  DibSurface(HDC like, int width, int height) : dc_(CreateCompatibleDC(like)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: the first row is the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (dc_ != nullptr) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
  }
  ~DibSurface() {
    // The bitmap has to be out of the DC before it can be deleted, hence the kept old object and
    // this order.
    if (old_ != nullptr) SelectObject(dc_, old_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  DibSurface(const DibSurface &) = delete;
  DibSurface &operator=(const DibSurface &) = delete;
  bool Ready() const { return old_ != nullptr && bits_ != nullptr; }
  HDC Dc() const { return dc_; }
  const uint32_t *Bits() const { return static_cast<const uint32_t *>(bits_); }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void *bits_ = nullptr;
};

}  // namespace

bool ScreenCapture::Take(HWND window) {
  RECT client;
  POINT origin = {0, 0};
  if (window == nullptr || !GetClientRect(window, &client) || !ClientToScreen(window, &origin)) {
    // An empty rectangle makes TakeRect drop the previous capture, so stale pixels do not outlive
    // a failure.
    TakeRect(RECT{0, 0, 0, 0});
    return false;
  }
  // A client rectangle starts at (0, 0), so its right and bottom are the size: origin (120, 90)
  // with 60 × 40 gives 120, 90, 180, 130.
  return TakeRect(RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

bool ScreenCapture::TakeWhole(HWND window) {
  RECT outer = {0, 0, 0, 0};
  if (window == nullptr || !GetWindowRect(window, &outer)) {
    TakeRect(RECT{0, 0, 0, 0});
    return false;
  }
  return TakeRect(outer);
}

bool ScreenCapture::TakeRect(const RECT &screen) {
  width_ = height_ = 0;
  pixels_.clear();
  const int width = screen.right - screen.left, height = screen.bottom - screen.top;
  if (width <= 0 || height <= 0) return false;
  ScreenDc source;
  if (source.Get() == nullptr) return false;
  DibSurface target(source.Get(), width, height);
  if (!target.Ready() ||
      !BitBlt(target.Dc(), 0, 0, width, height, source.Get(), screen.left, screen.top, SRCCOPY))
    return false;
  // GDI may batch its calls; the blit must be finished before the bits are read directly.
  GdiFlush();
  // Rows of 32-bit pixels have no padding, so the image is one run of width * height values.
  pixels_.assign(target.Bits(), target.Bits() + static_cast<size_t>(width) * height);
  for (uint32_t &pixel : pixels_) pixel &= 0xFFFFFF;  // the fourth byte means nothing here
  width_ = width;
  height_ = height;
  return true;
}

bool ScreenCapture::SavePng(const std::wstring &path) const {
  // Tested first so that a failed capture never reaches the bitmap code.
  return !pixels_.empty() && SaveBitmapPng(BitmapOfPixels(width_, height_, pixels_).Get(), path);
}

}  // namespace testsupport
