// bench/BenchPaint.cpp
// The paint cycle of the control panel's canvas, per frame, with the nine
// widgets as the dialog sets them up; against one GdipDrawImageRectI of a
// 640 x 430 bitmap to the same window. Then the pieces of a frame, each on
// its own: the fresh bitmap, each widget's Paint, the copy to the screen.
//   BenchPaint [frames]
#include <windows.h>
#include <cstdio>
#include "bench/BenchFigures.h"
#include "bench/PanelInProcess.h"
#include "panel/WidgetIds.h"
#include "skin/CanvasRendering.h"
#include "skin/GdipOwner.h"
#include "skin/SkinFont.h"

namespace {

struct Settings {
  int frames;
};

struct WidgetName {
  int32_t id;
  const char *name;
};

const WidgetName kWidgetNames[] = {
    {IDW_PANEL, "panel"},
    {IDW_EMBLEM, "emblem"},
    {IDW_BOOST_TOGGLE, "boost_toggle"},
    {IDW_SURROUND_TOGGLE, "surround_toggle"},
    {IDW_SURROUND_LABEL, "surround_label"},
    {IDW_BAND_GRAPH, "band_graph"},
    {IDW_PRESET_LIST, "preset_list"},
    {IDW_BOOST_LABEL, "boost_label"},
    {IDW_EQUALIZER_LABEL, "equalizer_label"},
};

// A fresh frame as the canvas makes one: the white copied in.
GpBitmapOwner WhiteBitmap(int width, int height) {
  GpBitmapOwner bitmap;
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap.Receive()) != Gdiplus::Ok) {
    bitmap.Reset();
    return bitmap;
  }
  GpGraphicsOwner graphics;
  GpSolidFillOwner white;
  if (gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) == Gdiplus::Ok &&
      gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) == Gdiplus::Ok) {
    gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceCopy);
    gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, width, height);
  }
  return bitmap;
}

// A GDI+ surface on a window's own device context, for as long as it lives.
class WindowSurface {
 public:
  explicit WindowSurface(HWND window) : window_(window), dc_(GetDC(window)) {
    if (dc_ != nullptr && gp::GdipCreateFromHDC(dc_, graphics_.Receive()) != Gdiplus::Ok)
      graphics_.Reset();
  }
  ~WindowSurface() {
    graphics_.Reset();
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowSurface(const WindowSurface &) = delete;
  WindowSurface &operator=(const WindowSurface &) = delete;
  Gdiplus::GpGraphics *Get() const { return graphics_.Get(); }

 private:
  HWND window_;
  HDC dc_;
  GpGraphicsOwner graphics_;
};

void Measure(const PanelUnderTest &panel, void *context) {
  const int frames = static_cast<Settings *>(context)->frames;
  const std::vector<CAnimItem *> &items = panel.canvas->Items();
  RECT client;
  GetClientRect(panel.canvasWindow, &client);
  const int w = client.right - client.left, h = client.bottom - client.top;
  std::printf("note canvas %d x %d, %u widgets, %d frames a figure\n", w, h,
              static_cast<unsigned>(items.size()), frames);

  // The whole paint: WM_PAINT of the canvas, sent at once by the update.
  auto paint = [&] { RedrawWindow(panel.canvasWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
  for (int i = 0; i < 3; ++i) paint();
  PrintFigure("paint_cycle", MedianMs(frames, paint), "ms");

  GpBitmapOwner floorBitmap = WhiteBitmap(640, 430);
  {
    WindowSurface screen(panel.canvasWindow);
    if (screen.Get() != nullptr && floorBitmap) {
      auto copy = [&] { gp::GdipDrawImageRectI(screen.Get(), floorBitmap.Get(), 0, 0, 640, 430); };
      copy();
      PrintFigure("paint_floor", MedianMs(frames, copy), "ms");
      PrintFloor("paint_cycle", "paint_floor");
    }
  }

  // The pieces of one frame.
  PrintPart("paint.offscreen_frame", MedianMs(frames, [&] { RenderAnimItems(items, w, h); }), "ms");
  PrintPart("paint.fresh_bitmap", MedianMs(frames, [&] { WhiteBitmap(w, h); }), "ms");
  PrintPart("paint.fresh_bitmap.create", MedianMs(frames, [&] {
    GpBitmapOwner bitmap;
    gp::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppARGB, nullptr, bitmap.Receive());
  }), "ms");
  {
    GpBitmapOwner bitmap = WhiteBitmap(w, h);
    GpGraphicsOwner graphics;
    GpSolidFillOwner white;
    if (bitmap && gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) == Gdiplus::Ok &&
        gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) == Gdiplus::Ok) {
      // The same fill blended, as the canvas made it before it copied.
      PrintPart("paint.fresh_bitmap.white_fill_blended", MedianMs(frames, [&] {
        gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, w, h);
      }), "ms");
      gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceCopy);
      PrintPart("paint.fresh_bitmap.white_fill", MedianMs(frames, [&] {
        gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, w, h);
      }), "ms");
    }
  }
  GpBitmapOwner frame = RenderAnimItems(items, w, h);
  GpGraphicsOwner surface;
  if (frame && gp::GdipGetImageGraphicsContext(frame.Get(), surface.Receive()) == Gdiplus::Ok) {
    for (const WidgetName &widget : kWidgetNames) {
      CAnimItem *item = FindWidget(panel, widget.id);
      if (item == nullptr) continue;
      char name[64];
      std::snprintf(name, sizeof name, "paint.widget.%s", widget.name);
      PrintPart(name, MedianMs(frames, [&] { item->Paint(surface.Get()); }), "ms");
    }
  }
  surface.Reset();
  PrintPart("paint.label_font_and_brush", MedianMs(frames, [] {
    GpSolidFillOwner brush;
    gp::GdipCreateSolidFill(0xFFFFFFFF, brush.Receive());
    GpFontOwner font = CreateSkinFont(L"Arial Black", 12.0f, Gdiplus::FontStyleRegular);
  }), "ms");
  PrintPart("paint.to_screen", MedianMs(frames, [&] {
    HDC dc = GetDC(panel.canvasWindow);
    GpGraphicsOwner screen;
    // As the canvas copies its opaque frame.
    if (gp::GdipCreateFromHDC(dc, screen.Receive()) == Gdiplus::Ok) {
      gp::GdipSetCompositingMode(screen.Get(), Gdiplus::CompositingModeSourceCopy);
      gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, w, h);
    }
    screen.Reset();
    ReleaseDC(panel.canvasWindow, dc);
  }), "ms");
  PrintPart("paint.to_screen_blended", MedianMs(frames, [&] {
    HDC dc = GetDC(panel.canvasWindow);
    GpGraphicsOwner screen;
    if (gp::GdipCreateFromHDC(dc, screen.Receive()) == Gdiplus::Ok)
      gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, w, h);
    screen.Reset();
    ReleaseDC(panel.canvasWindow, dc);
  }), "ms");
  PrintPart("paint.begin_end_paint", MedianMs(frames, [&] {
    // The update with nothing drawn: the window's own paint round.
    InvalidateRect(panel.canvasWindow, nullptr, FALSE);
    PAINTSTRUCT ps;
    BeginPaint(panel.canvasWindow, &ps);
    EndPaint(panel.canvasWindow, &ps);
  }), "ms");
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  Settings settings = {CountArgument(argc, argv, 1, 200)};
  if (!RunWithPanel(Measure, &settings)) {
    std::fprintf(stderr, "BenchPaint: the control panel's dialog could not be measured\n");
    return 1;
  }
  return 0;
}
