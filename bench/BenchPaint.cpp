// bench/BenchPaint.cpp
// The paint cycle of the control panel's canvas, per frame, with the nine
// widgets as the dialog sets them up, against the same cycle of a canvas with
// no widget (a fresh frame, its fill and the copy to the screen), the two in
// turns, frame by frame, with the cycle as it was before its fill and its
// widgets changed (every widget drawing); and the empty cycle against one
// GdipDrawImageRectI of a 640 x 430 bitmap to the window. Then where a
// frame's time goes: the real cycle with a stamp between the widgets, and the
// pieces of a frame, each on its own: the fresh bitmap and its fill, each
// widget drawing, the copy to the screen, the paint round.
//   BenchPaint [frames]
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "bench/BenchFigures.h"
#include "bench/PanelInProcess.h"
#include "panel/WidgetIds.h"
#include "framework/PaintDc.h"
#include "skin/BitmapPixels.h"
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

// The opaque white of a fresh frame as the canvas writes it: straight into
// the pixels.
bool FillDirect(Gdiplus::GpBitmap *bitmap, int width, int height) {
  BitmapPixels pixels(bitmap, 0, 0, width, height);
  if (!pixels.Locked()) return false;
  for (int y = 0; y < height; ++y) std::fill_n(pixels.Row(y), width, 0xFFFFFFFFu);
  return true;
}

// The same white as the canvas gave it before: a brush copied over the pixels.
void FillWithBrush(Gdiplus::GpGraphics *graphics, int width, int height) {
  GpSolidFillOwner white;
  if (gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) != Gdiplus::Ok) return;
  gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceCopy);
  gp::GdipFillRectangleI(graphics, white.Get(), 0, 0, width, height);
  gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceOver);
}

// A fresh frame as the canvas makes one.
GpBitmapOwner WhiteBitmap(int width, int height) {
  GpBitmapOwner bitmap;
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap.Receive()) != Gdiplus::Ok) {
    bitmap.Reset();
    return bitmap;
  }
  GpGraphicsOwner graphics;
  if (gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) == Gdiplus::Ok &&
      !FillDirect(bitmap.Get(), width, height))
    FillWithBrush(graphics.Get(), width, height);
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

// RedrawWindow with RDW_UPDATENOW: the window's whole WM_PAINT, at once.
void Redraw(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

template <typename Step>
double TimedMs(Step step) {
  Stopwatch watch;
  step();
  return watch.ElapsedMs();
}

// A canvas of the panel's canvas size beside the panel's own in its dialog,
// on a static control of the same styles, for as long as it lives.
class BenchCanvas {
 public:
  BenchCanvas(HWND dialog, int width, int height) {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_WHITERECT,
                              0, 0, width, height, dialog, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    if (window_ != nullptr && !canvas_.Attach(window_)) {
      DestroyWindow(window_);
      window_ = nullptr;
    }
  }
  ~BenchCanvas() {
    canvas_.Detach();
    if (window_ != nullptr) DestroyWindow(window_);
  }
  BenchCanvas(const BenchCanvas &) = delete;
  BenchCanvas &operator=(const BenchCanvas &) = delete;
  HWND Window() const { return window_; }
  CAnimCtrl &Canvas() { return canvas_; }

 private:
  CAnimCtrl canvas_;
  HWND window_ = nullptr;
};

// The canvas's paint cycle as it was before its frame was filled directly
// and its widgets wrote again what they drew: the same steps, on a surface
// that is no FrameTarget, so that every widget draws; the white from a brush
// or, to tell the two changes apart, written directly.
class DrawingCanvas : public framework::SubclassedControl {
 public:
  DrawingCanvas(HWND dialog, int width, int height, const std::vector<CAnimItem *> &items,
                bool directFill)
      : items_(items), directFill_(directFill) {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_WHITERECT,
                              0, 0, width, height, dialog, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    if (window_ != nullptr && !Attach(window_)) {
      DestroyWindow(window_);
      window_ = nullptr;
    }
  }
  ~DrawingCanvas() override {
    Detach();
    if (window_ != nullptr) DestroyWindow(window_);
  }
  HWND Window() const { return window_; }

 protected:
  bool OnPaint() override {
    framework::PaintDc dc(Handle());
    RECT client = ClientRect();
    const int width = client.right - client.left, height = client.bottom - client.top;
    GpBitmapOwner frame;
    GpGraphicsOwner graphics;
    if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                      frame.Receive()) != Gdiplus::Ok ||
        gp::GdipGetImageGraphicsContext(frame.Get(), graphics.Receive()) != Gdiplus::Ok)
      return true;
    if (!directFill_ || !FillDirect(frame.Get(), width, height))
      FillWithBrush(graphics.Get(), width, height);
    for (CAnimItem *item : items_) item->Paint(graphics.Get());
    graphics.Reset();
    GpGraphicsOwner screen;
    if (dc.Handle() != nullptr && gp::GdipCreateFromHDC(dc.Handle(), screen.Receive()) == Gdiplus::Ok) {
      gp::GdipSetCompositingMode(screen.Get(), Gdiplus::CompositingModeSourceCopy);
      gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, width, height);
    }
    return true;
  }

 private:
  std::vector<CAnimItem *> items_;  // borrowed
  bool directFill_;
  HWND window_ = nullptr;
};

// A widget that paints nothing and notes the time when its turn comes.
class Stamp : public CAnimItem {
 public:
  explicit Stamp(std::vector<double> *times) : CAnimItem(0, nullptr, nullptr), times_(times) {}
  void Paint(Gdiplus::GpGraphics *) override { times_->push_back(NowMs()); }

 private:
  std::vector<double> *times_;
};

// The real paint cycle with a stamp before, between and after the widgets:
// what comes before the first widget (the paint round's start, the fresh
// frame and its fill), each widget inside a cycle, and what follows the last
// one (the copy to the screen, the releases, the end of the paint round).
void MeasureInsideCycle(const PanelUnderTest &panel, const char *prefix,
                        const std::vector<CAnimItem *> &widgets, int w, int h, int frames) {
  BenchCanvas canvas(panel.dialog, w, h);
  if (canvas.Window() == nullptr) return;
  std::vector<double> times;
  std::vector<std::unique_ptr<Stamp>> stamps;
  for (size_t i = 0; i <= widgets.size(); ++i) stamps.emplace_back(new Stamp(&times));
  canvas.Canvas().AddItem(stamps[0].get());
  for (size_t i = 0; i < widgets.size(); ++i) {
    canvas.Canvas().AddItem(widgets[i]);
    canvas.Canvas().AddItem(stamps[i + 1].get());
  }
  std::vector<double> before, after, all;
  std::vector<std::vector<double>> each(widgets.size());
  for (int i = 0; i < 3 + frames; ++i) {
    times.clear();
    const double start = NowMs();
    Redraw(canvas.Window());
    const double end = NowMs();
    if (i < 3 || times.size() != stamps.size()) continue;
    before.push_back(times.front() - start);
    after.push_back(end - times.back());
    all.push_back(times.back() - times.front());
    for (size_t k = 0; k < widgets.size(); ++k) each[k].push_back(times[k + 1] - times[k]);
  }
  char name[96];
  std::snprintf(name, sizeof name, "%s.before_widgets", prefix);
  PrintPart(name, Median(before), "ms");
  for (size_t k = 0; k < widgets.size(); ++k) {
    const char *widget = "widget";
    for (const WidgetName &known : kWidgetNames)
      if (known.id == widgets[k]->GetId()) widget = known.name;
    std::snprintf(name, sizeof name, "%s.widget.%s", prefix, widget);
    PrintPart(name, Median(each[k]), "ms");
  }
  if (!widgets.empty()) {
    std::snprintf(name, sizeof name, "%s.widgets", prefix);
    PrintPart(name, Median(all), "ms");
  }
  std::snprintf(name, sizeof name, "%s.after_widgets", prefix);
  PrintPart(name, Median(after), "ms");
}

void Measure(const PanelUnderTest &panel, void *context) {
  const int frames = static_cast<Settings *>(context)->frames;
  const std::vector<CAnimItem *> &items = panel.canvas->Items();
  RECT client;
  GetClientRect(panel.canvasWindow, &client);
  const int w = client.right - client.left, h = client.bottom - client.top;
  std::printf("note canvas %d x %d, %u widgets, %d frames a figure\n", w, h,
              static_cast<unsigned>(items.size()), frames);

  // The whole paint: WM_PAINT of the canvas, sent at once by the update; the
  // empty canvas takes its turn after every frame, so that both meet the
  // same load from the rest of the machine.
  // The cycle as it was before each change takes its turn too (parts).
  {
    BenchCanvas empty(panel.dialog, w, h);
    DrawingCanvas drawn(panel.dialog, w, h, items, false);
    DrawingCanvas drawnEmpty(panel.dialog, w, h, {}, false);
    DrawingCanvas drawnDirectFill(panel.dialog, w, h, items, true);
    const HWND turns[] = {panel.canvasWindow, empty.Window(), drawn.Window(), drawnEmpty.Window(),
                          drawnDirectFill.Window()};
    std::vector<double> times[5];
    for (int i = 0; i < 3 + frames; ++i)
      for (int k = 0; k < 5; ++k) {
        if (turns[k] == nullptr) continue;
        const double ms = TimedMs([&] { Redraw(turns[k]); });
        if (i >= 3) times[k].push_back(ms);
      }
    PrintFigure("paint_cycle", Median(times[0]), "ms");
    if (!times[1].empty()) {
      PrintFigure("paint_empty_cycle", Median(times[1]), "ms");
      PrintFloor("paint_cycle", "paint_empty_cycle");
    }
    PrintPart("paint.drawn.cycle", Median(times[2]), "ms");
    PrintPart("paint.drawn.empty_cycle", Median(times[3]), "ms");
    PrintPart("paint.drawn.cycle_direct_fill", Median(times[4]), "ms");
  }

  GpBitmapOwner floorBitmap = WhiteBitmap(640, 430);
  {
    WindowSurface screen(panel.canvasWindow);
    if (screen.Get() != nullptr && floorBitmap) {
      auto copy = [&] { gp::GdipDrawImageRectI(screen.Get(), floorBitmap.Get(), 0, 0, 640, 430); };
      copy();
      PrintFigure("paint_floor", MedianMs(frames, copy), "ms");
      PrintFloor("paint_empty_cycle", "paint_floor");
    }
  }

  MeasureInsideCycle(panel, "paint.cycle", items, w, h, frames);
  MeasureInsideCycle(panel, "paint.empty_cycle", {}, w, h, frames);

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
  {
    // The same fill into a frame made just before it, untimed: the first
    // touch of a fresh frame's memory.
    std::vector<double> fresh;
    for (int i = 0; i < frames; ++i) {
      GpBitmapOwner bitmap;
      GpGraphicsOwner graphics;
      GpSolidFillOwner white;
      if (gp::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppARGB, nullptr, bitmap.Receive()) !=
              Gdiplus::Ok ||
          gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) != Gdiplus::Ok ||
          gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) != Gdiplus::Ok)
        break;
      gp::GdipSetCompositingMode(graphics.Get(), Gdiplus::CompositingModeSourceCopy);
      fresh.push_back(TimedMs([&] { gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, w, h); }));
    }
    PrintPart("paint.fresh_bitmap.white_fill_first_touch", Median(fresh), "ms");
    std::vector<double> direct, directFresh;
    GpBitmapOwner reused = WhiteBitmap(w, h);
    for (int i = 0; i < frames && reused; ++i) {
      direct.push_back(TimedMs([&] { FillDirect(reused.Get(), w, h); }));
      GpBitmapOwner bitmap;
      if (gp::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppARGB, nullptr, bitmap.Receive()) !=
          Gdiplus::Ok)
        break;
      directFresh.push_back(TimedMs([&] { FillDirect(bitmap.Get(), w, h); }));
    }
    PrintPart("paint.fresh_bitmap.white_fill_direct", Median(direct), "ms");
    PrintPart("paint.fresh_bitmap.white_fill_direct_first_touch", Median(directFresh), "ms");
  }
  // Each widget drawing, again and again, on a surface of the frame that is no
  // FrameTarget (so nothing is written again): what drawing it costs.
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
  PrintPart("paint.to_screen_1x1", MedianMs(frames, [&] {
    HDC dc = GetDC(panel.canvasWindow);
    GpGraphicsOwner screen;
    // One pixel of the frame: what the copy costs whatever it copies.
    if (gp::GdipCreateFromHDC(dc, screen.Receive()) == Gdiplus::Ok) {
      gp::GdipSetCompositingMode(screen.Get(), Gdiplus::CompositingModeSourceCopy);
      gp::GdipDrawImageRectRectI(screen.Get(), frame.Get(), 0, 0, 1, 1, 0, 0, 1, 1, Gdiplus::UnitPixel,
                                 nullptr, nullptr, nullptr);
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
  // The window's own paint round with nothing drawn in it: once with the
  // window's pixels as they were, once right after a copy of the frame has
  // reached them (untimed), which Wine hands to X at the end of the round.
  auto round = [&] {
    InvalidateRect(panel.canvasWindow, nullptr, FALSE);
    PAINTSTRUCT ps;
    BeginPaint(panel.canvasWindow, &ps);
    EndPaint(panel.canvasWindow, &ps);
  };
  auto copy = [&] {
    HDC dc = GetDC(panel.canvasWindow);
    GpGraphicsOwner screen;
    if (gp::GdipCreateFromHDC(dc, screen.Receive()) == Gdiplus::Ok) {
      gp::GdipSetCompositingMode(screen.Get(), Gdiplus::CompositingModeSourceCopy);
      gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, w, h);
    }
    screen.Reset();
    ReleaseDC(panel.canvasWindow, dc);
  };
  std::vector<double> clean, afterCopy;
  for (int i = 0; i < frames; ++i) {
    round();
    clean.push_back(TimedMs(round));
    copy();
    afterCopy.push_back(TimedMs(round));
  }
  PrintPart("paint.begin_end_paint", Median(clean), "ms");
  PrintPart("paint.begin_end_paint_after_copy", Median(afterCopy), "ms");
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
