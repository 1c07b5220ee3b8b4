// bench/BenchEqualizer.cpp
// DrawGraph and DrawPresetList per call, on the control panel's own two
// equalizer widgets; each against one GdipDrawImageRectI of a bitmap of the
// widget's size into a buffer of that size (the cheapest whole refill of the
// buffer). Then the pieces of both renderings, made with the same calls on a
// buffer of the same size: background, drawing tools, images, lines, texts.
//   BenchEqualizer [calls]
#include <windows.h>
#include <cstdio>
#include "bench/BenchFigures.h"
#include "bench/PanelInProcess.h"
#include "panel/WidgetIds.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimPanel.h"
#include "skin/GdipOwner.h"
#include "skin/ImageDrawing.h"
#include "skin/SkinFont.h"
#include "skin/SkinImageStore.h"

namespace {

// Reaches Measure as the untyped context pointer that wmain hands to RunWithPanel.
struct Settings {
  int calls;
};

// Members are destroyed in reverse order, so the graphics goes before the bitmap it draws on. Keep
// the bitmap declared first.
struct Buffer {
  GpBitmapOwner bitmap;
  GpGraphicsOwner graphics;
};

// Either failure leaves the graphics empty, so a caller needs to test only that member before
// drawing.
Buffer MakeBuffer(int width, int height) {
  Buffer buffer;
  // With stride 0 and no pixel pointer, GDI+ allocates and owns the pixels itself.
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    buffer.bitmap.Receive()) != Gdiplus::Ok) {
    buffer.bitmap.Reset();
    return buffer;
  }
  if (gp::GdipGetImageGraphicsContext(buffer.bitmap.Get(), buffer.graphics.Receive()) !=
      Gdiplus::Ok)
    buffer.graphics.Reset();
  return buffer;
}

void DrawText(Gdiplus::GpGraphics *g, const wchar_t *text, const GpFontOwner &font,
              const GpSolidFillOwner &brush, float x, float y) {
  // A layout of zero width and height sets only the starting point: GDI+ then neither wraps nor
  // clips the text.
  Gdiplus::RectF layout(x, y, 0.0f, 0.0f);
  gp::GdipDrawString(g, text, -1, font.Get(), &layout, nullptr, brush.Get());
}

// The floor of one rendering and the pieces it is made of, on a buffer of
// the widget's size.
void MeasureFloorAndPieces(const char *figure, CAnimEqualizer &eq, int calls) {
  const EqualizerMeasures mm = eq.Measures();
  Buffer target = MakeBuffer(mm.W, mm.H);
  Buffer source = MakeBuffer(mm.W, mm.H);
  // Without both buffers no floor and no parts are printed, though the caller has already printed
  // the figure itself.
  if (!target.graphics || !source.graphics) return;
  // Opaque, like a rendered buffer.
  GpSolidFillOwner white;
  if (gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) == Gdiplus::Ok)
    gp::GdipFillRectangleI(source.graphics.Get(), white.Get(), 0, 0, mm.W, mm.H);
  // The pieces share this one target and draw over what earlier ones left there; only their time
  // counts, not the resulting picture.
  Gdiplus::GpGraphics *g = target.graphics.Get();
  char name[96];

  std::snprintf(name, sizeof name, "%s_floor", figure);
  PrintFigure(name, MedianMs(calls, [&] {
    gp::GdipDrawImageRectI(g, source.bitmap.Get(), 0, 0, mm.W, mm.H);
  }), "ms");
  // Ties the two names together, for example draw_graph to draw_graph_floor, so that the figure is
  // reported as a ratio.
  PrintFloor(figure, name);

  CAnimPanel background(1, nullptr, nullptr);
  // One band covers the whole buffer. Setting it up stays outside the timed step, which holds the
  // Paint call alone.
  background.SetBandRect(0, 0, mm.W, mm.H, FindSkinImage(138));
  std::snprintf(name, sizeof name, "%s.background", figure);
  PrintPart(name, MedianMs(calls, [&] { background.Paint(g); }), "ms");

  // The widget's mode, not the figure's name, decides which pieces are measured, so each widget
  // must already be in its own mode here.
  const bool graph = eq.GetMode() == EQ_MODE_GRAPH;
  std::snprintf(name, sizeof name, "%s.tools", figure);
  // The owners are local to the step, so every timed call pays for releasing the tools as well as
  // for creating them.
  PrintPart(name, MedianMs(calls, [&] {
    if (graph) {
      GpSolidFillOwner brushes[4];
      const uint32_t colours[4] = {0xFFA9A9A9, 0xFF008B8B, 0xFF00008B, 0xFF000000};
      for (int i = 0; i < 4; ++i) gp::GdipCreateSolidFill(colours[i], brushes[i].Receive());
      GpPenOwner pens[3];
      gp::GdipCreatePen2(brushes[0].Get(), 1.0f, Gdiplus::UnitWorld, pens[0].Receive());
      gp::GdipCreatePen2(brushes[3].Get(), 1.0f, Gdiplus::UnitWorld, pens[1].Receive());
      gp::GdipCreatePen2(brushes[0].Get(), 2.0f, Gdiplus::UnitWorld, pens[2].Receive());
      GpFontOwner font = CreateSkinFont(L"Arial", 8.0f, Gdiplus::FontStyleRegular);
    } else {
      GpSolidFillOwner brush;
      gp::GdipCreateSolidFill(0xFF000000, brush.Receive());
      GpFontOwner font = CreateSkinFont(L"Arial", 12.0f, Gdiplus::FontStyleBold);
    }
  }), "ms");

  // Made once, outside the timed steps, so that the lines and texts below are measured without the
  // cost of these tools.
  GpSolidFillOwner blue, grey;
  gp::GdipCreateSolidFill(0xFF00008B, blue.Receive());
  gp::GdipCreateSolidFill(0xFFA9A9A9, grey.Receive());
  GpPenOwner pen;
  gp::GdipCreatePen2(grey.Get(), 1.0f, Gdiplus::UnitWorld, pen.Receive());
  if (graph) {
    Gdiplus::GpImage *bar = FindSkinImage(130);
    const int32_t *bands = eq.GetBands();
    // Read once before timing; the loop then measures only working out each bar's piece and
    // drawing it.
    int32_t barHeight = GetImageSize(bar).height;
    std::snprintf(name, sizeof name, "%s.bars", figure);
    PrintPart(name, MedianMs(calls, [&] {
      for (int32_t i = 0; i < kBandCount; ++i) {
        BarPiece piece = GraphBar(i, bands[i], mm, barHeight);
        DrawImagePiece(g, bar, piece.x, piece.y, piece.sx, piece.sy, piece.sw, piece.sh);
      }
    }), "ms");
    std::snprintf(name, sizeof name, "%s.lines", figure);
    PrintPart(name, MedianMs(calls, [&] {
      for (int32_t i = 0; i < kBandCount; ++i) {
        // Lines start one column in, not at the left edge: with colW 20 they stand at x = 20, 40,
        // 60 and so on.
        int32_t x = (i + 1) * mm.colW;
        gp::GdipDrawLineI(g, pen.Get(), x, mm.yoff, x, mm.yoff + mm.B);
      }
      // The middle line sits one pixel above half the height: yoff 10 and B 100 give y = 10 + 50 -
      // 1 = 59.
      gp::GdipDrawLineI(g, pen.Get(), 0, mm.yoff + mm.B / 2 - 1, mm.W, mm.yoff + mm.B / 2 - 1);
      for (int32_t j = 0; j < 12; ++j) {
        // Twelve rows counted from one: with rowH 10 and yoff 5 they run from y = 15 to y = 125.
        float y = static_cast<float>((j + 1) * mm.rowH + mm.yoff);
        gp::GdipDrawLine(g, pen.Get(), 0.0f, y, static_cast<float>(mm.W), y);
      }
      // This wider pen is created and released inside the step, so its cost is part of the lines
      // figure, unlike that of the shared pen.
      GpPenOwner frame;
      gp::GdipCreatePen2(grey.Get(), 2.0f, Gdiplus::UnitWorld, frame.Receive());
      gp::GdipDrawRectangleI(g, frame.Get(), 0, mm.yoff + 1, mm.W - 1, mm.B - 1);
    }), "ms");
    GpFontOwner font = CreateSkinFont(L"Arial", 8.0f, Gdiplus::FontStyleRegular);
    std::snprintf(name, sizeof name, "%s.texts", figure);
    PrintPart(name, MedianMs(calls, [&] {
      const wchar_t *labels[7] = {L"128", L"1K", L"4K", L"16K", L"+6", L"0", L"-6"};
      // The seven labels go side by side on one row, at x = 40, 80 and on to 280, 16 pixels above
      // the bottom.
      for (int i = 0; i < 7; ++i)
        DrawText(g, labels[i], font, blue, 40.0f * (i + 1), static_cast<float>(mm.H - 16));
    }), "ms");
  } else {
    Gdiplus::GpImage *box = FindSkinImage(131);
    // A reference into the widget's own list, used by both steps below, so the presets must not
    // change while they are timed.
    const std::vector<EqPreset> &presets = eq.GetPresets();
    std::snprintf(name, sizeof name, "%s.check_boxes", figure);
    PrintPart(name, MedianMs(calls, [&] {
      for (size_t i = 0; i < presets.size(); ++i) {
        PresetCellOrigin cell = PresetCell(static_cast<int32_t>(i), mm);
        DrawWholeImage(g, box, cell.x, cell.y);
      }
    }), "ms");
    GpFontOwner font = CreateSkinFont(L"Arial", 12.0f, Gdiplus::FontStyleBold);
    std::snprintf(name, sizeof name, "%s.texts", figure);
    PrintPart(name, MedianMs(calls, [&] {
      for (size_t i = 0; i < presets.size(); ++i) {
        PresetCellOrigin cell = PresetCell(static_cast<int32_t>(i), mm);
        // The name starts 24 pixels to the right of the cell's origin, which is where the check
        // box is drawn.
        DrawText(g, presets[i].name.c_str(), font, blue, static_cast<float>(cell.x + 24),
                 static_cast<float>(cell.y));
      }
    }), "ms");
  }
}

// Runs as the callback of RunWithPanel. The context must point to a Settings that is still alive,
// as the one in wmain is during that call.
void Measure(const PanelUnderTest &panel, void *context) {
  const int calls = static_cast<Settings *>(context)->calls;
  // The dialog's two equalizers: the band graph and the preset list.
  auto *graph = static_cast<CAnimEqualizer *>(FindWidget(panel, IDW_BAND_GRAPH));
  auto *list = static_cast<CAnimEqualizer *>(FindWidget(panel, IDW_PRESET_LIST));
  if (graph == nullptr || list == nullptr) return;
  std::printf("note graph %d x %d, preset list %d x %d, %d calls a figure\n", graph->Measures().W,
              graph->Measures().H, list->Measures().W, list->Measures().H, calls);

  // One untimed call first, so that work done only on a first rendering stays out of the samples.
  graph->DrawGraph();
  PrintFigure("draw_graph", MedianMs(calls, [&] { graph->DrawGraph(); }), "ms");
  MeasureFloorAndPieces("draw_graph", *graph, calls);
  list->DrawPresetList();
  PrintFigure("draw_preset_list", MedianMs(calls, [&] { list->DrawPresetList(); }), "ms");
  MeasureFloorAndPieces("draw_preset_list", *list, calls);
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  // Without a usable argument each median is taken over 100 calls.
  Settings settings = {CountArgument(argc, argv, 1, 100)};
  if (!RunWithPanel(Measure, &settings)) {
    std::fprintf(stderr, "BenchEqualizer: the control panel's dialog could not be measured\n");
    return 1;
  }
  return 0;
}
