// tests/support/ScreenCaptureTest.cpp
// A window of known colours captured from the screen the right way up, and
// saved as a PNG that decodes to the same pixels.
#include <doctest/doctest.h>
#include <windows.h>
#include "skin/GdipOwner.h"
#include "skin/GdiplusSession.h"
#include "tests/support/MessagePump.h"
#include "tests/support/ScreenCapture.h"
#include "tests/support/TempFolder.h"

using namespace testsupport;

namespace {

// Shows a small window in two known colours, captures it by client area, by screen rectangle and
// as a whole window, and expects identical pixels from all three. The window paints red above
// blue, so an upside-down capture would fail. The saved PNG is then decoded with GDI+ and compared
// at one point in each half.
const COLORREF kTop = RGB(255, 0, 0), kBottom = RGB(0, 0, 255);

LRESULT CALLBACK TwoColours(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  RECT top = client, bottom = client;
  // With a height of 40 the halves meet at row 20; FillRect leaves out the bottom edge, so red
  // covers rows 0 to 19 and blue 20 to 39.
  top.bottom = bottom.top = client.bottom / 2;
  HBRUSH red = CreateSolidBrush(kTop), blue = CreateSolidBrush(kBottom);
  FillRect(dc, &top, red);
  FillRect(dc, &bottom, blue);
  DeleteObject(red);
  DeleteObject(blue);
  EndPaint(window, &paint);
  return 0;
}

// A topmost 60 × 40 window, red above and blue below.
class ColourWindow {
 public:
  ColourWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = TwoColours;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SupportCaptureWindow";
    RegisterClassW(&windowClass);
    // A popup without a border has no frame, so its client area is the full 60 × 40; topmost keeps
    // other windows from covering it on the screen.
    window_ = CreateWindowExW(WS_EX_TOPMOST, L"SupportCaptureWindow", L"", WS_POPUP | WS_VISIBLE,
                              120, 90, 60, 40, nullptr, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
  }
  ~ColourWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  ColourWindow(const ColourWindow &) = delete;
  ColourWindow &operator=(const ColourWindow &) = delete;
  HWND Get() const { return window_; }

 private:
  HWND window_;
};

// Rows 18 and 21 lie on either side of the border at row 20. The colours are written out because
// At() gives 0xRRGGBB, while a COLORREF such as kTop has red in the low byte.
bool ShowsColours(const ScreenCapture &capture) {
  return capture.Width() == 60 && capture.Height() == 40 && capture.At(3, 3) == 0xFF0000 &&
         capture.At(56, 18) == 0xFF0000 && capture.At(3, 21) == 0x0000FF &&
         capture.At(56, 37) == 0x0000FF;
}

}  // namespace

TEST_CASE("a capture holds the screen's pixels the right way up, and its PNG the same") {
  // Declared first so that it is destroyed last, after the decoded bitmap.
  GdiplusSession gdiplus;
  REQUIRE(gdiplus.Started());
  ColourWindow window;
  REQUIRE(window.Get() != nullptr);
  ScreenCapture capture;
  // The window may not be painted on the screen yet, so the capture is repeated until the colours
  // show.
  CHECK(PumpUntil([&] { return capture.Take(window.Get()) && ShowsColours(capture); }));

  ScreenCapture rect;
  // The window's place and size: 120 + 60 = 180 and 90 + 40 = 130.
  REQUIRE(rect.TakeRect(RECT{120, 90, 180, 130}));
  CHECK(rect.Pixels() == capture.Pixels());
  ScreenCapture whole;
  REQUIRE(whole.TakeWhole(window.Get()));  // no frame: the same as the client area
  CHECK(whole.Pixels() == capture.Pixels());

  // Starts as a copy with pixels in it, to show that a failed capture empties it.
  ScreenCapture failed = capture;
  CHECK_FALSE(failed.Take(nullptr));
  CHECK(failed.Width() == 0);
  CHECK(failed.Pixels().empty());
  CHECK_FALSE(failed.SavePng(L"C:\\never.png"));

  TempFolder scratch(L"support-capture");
  REQUIRE(scratch.Made());
  const std::wstring png = scratch.Path(L"capture.png");
  REQUIRE(capture.SavePng(png));
  GpBitmapOwner decoded;
  REQUIRE(gp::GdipCreateBitmapFromFile(png.c_str(), decoded.Receive()) == Gdiplus::Ok);
  UINT width = 0, height = 0;
  gp::GdipGetImageWidth(decoded.Get(), &width);
  gp::GdipGetImageHeight(decoded.Get(), &height);
  CHECK(width == 60u);
  CHECK(height == 40u);
  Gdiplus::ARGB top = 0, bottom = 0;
  gp::GdipBitmapGetPixel(decoded.Get(), 3, 3, &top);
  gp::GdipBitmapGetPixel(decoded.Get(), 3, 37, &bottom);
  // ARGB with alpha 0xFF: the file is opaque although the captured pixels carry a zero top byte.
  CHECK(top == 0xFFFF0000u);
  CHECK(bottom == 0xFF0000FFu);
}
