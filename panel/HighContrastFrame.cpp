// panel/HighContrastFrame.cpp
#include "panel/HighContrastFrame.h"
#include "panel/AccessLabels.h"
#include "skin/BitmapPixels.h"
#include "skin/EqualizerGeometry.h"
#include "skin/GdipOwner.h"
#include "skin/SkinFont.h"

namespace {

// The graph's scale, as the skin's graph writes it: a line each level step,
// "+6", "0" and "-6" at the left.
constexpr int32_t kScaleLines = 12;
const wchar_t kStateFace[] = L"Arial";
constexpr float kStatePoints = 8.0f;
const wchar_t kListFace[] = L"Arial";
constexpr float kPresetPoints = 12.0f;
constexpr float kGraphPoints = 8.0f;
// The inset of the mark in the picked preset's box.
constexpr int32_t kMarkInset = 4;
// The bar image's height the skin's geometry is measured with.
constexpr int32_t kBarImageHeight = 160;

// How far apart two colours are, channel by channel.
int32_t Distance(uint32_t a, uint32_t b) {
  // Sums the absolute differences of blue, green and red; the loop stops at shift 16, so alpha
  // does not count. Opaque black and opaque white are 3 * 255 = 765 apart.
  int32_t sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t d = static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF);
    sum += d < 0 ? -d : d;
  }
  return sum;
}

// GDI+ may smooth text whatever its rendering hint says (Wine's does): every
// pixel becomes the nearest of the three colours, which leaves the text's
// shapes aliased.
void KeepToColours(Gdiplus::GpBitmap *frame, int32_t width, int32_t height,
                   const HighContrastColours &colours) {
  // Needs the frame free of any graphics object, so the caller releases its own first. If the
  // pixels cannot be locked, the frame stays as drawn, blends included.
  BitmapPixels pixels(frame, 0, 0, width, height);
  if (!pixels.Locked()) return;
  const uint32_t palette[3] = {colours.window, colours.text, colours.highlight};
  for (int32_t y = 0; y < height; ++y) {
    uint32_t *row = pixels.Row(y);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      if (p == palette[0] || p == palette[1] || p == palette[2]) continue;
      // Only a strictly smaller distance replaces the choice, so a tie goes to the earlier palette
      // entry, the window colour first. With white window and black text, grey 0x808080 is 381
      // from white and 384 from black and turns white, unless the highlight is nearer still.
      uint32_t best = palette[0];
      for (const uint32_t c : palette)
        if (Distance(p, c) < Distance(p, best)) best = c;
      row[x] = best;
    }
  }
}

// A COLORREF keeps red in its low byte, ARGB keeps blue there, so the two change places: RGB(0,
// 120, 215), stored as 0x00D77800, becomes 0xFF0078D7.
uint32_t Opaque(COLORREF colour) {
  return 0xFF000000u | (static_cast<uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The brushes, pen and fonts of one frame, over a graphics object that must live as long as
// anything is drawn. Each drawing method tests what it needs, so a brush, pen or font that could
// not be created costs its own shapes or texts and not the whole frame.
class Painter {
 public:
  Painter(Gdiplus::GpGraphics *graphics, const HighContrastColours &colours)
      : graphics_(graphics) {
    gp::GdipCreateSolidFill(colours.window, window_.Receive());
    gp::GdipCreateSolidFill(colours.text, text_.Receive());
    gp::GdipCreateSolidFill(colours.highlight, highlight_.Receive());
    gp::GdipCreatePen1(colours.text, 1.0f, Gdiplus::UnitWorld, pen_.Receive());
  }
  void Fill(const GpSolidFillOwner &brush, LONG x, LONG y, LONG w, LONG h) const {
    if (brush && w > 0 && h > 0) gp::GdipFillRectangleI(graphics_, brush.Get(), x, y, w, h);
  }
  // The outline just inside (x, y, w, h).
  void Frame(LONG x, LONG y, LONG w, LONG h) const {
    // GDI+ draws the far edges at x + width and y + height, hence the minus 1: a frame at x 10
    // with w 20 covers columns 10 to 29.
    if (pen_ && w > 1 && h > 1) gp::GdipDrawRectangleI(graphics_, pen_.Get(), x, y, w - 1, h - 1);
  }
  void Line(LONG x1, LONG y1, LONG x2, LONG y2) const {
    if (pen_) gp::GdipDrawLineI(graphics_, pen_.Get(), x1, y1, x2, y2);
  }
  // Text from its top-left corner, or centred in `box` when it has a size.
  void Text(const wchar_t *text, const GpFontOwner &font, const Gdiplus::RectF &box) const {
    if (!font || !text_ || text == nullptr) return;
    GpStringFormatOwner format;
    // A box without a size gives only the starting point. The format then stays null, which GDI+
    // takes as its default, left and top aligned; the same happens when the format cannot be
    // created.
    const bool centred = box.Width > 0 && box.Height > 0;
    if (centred && gp::GdipCreateStringFormat(0, LANG_NEUTRAL, format.Receive()) == Gdiplus::Ok) {
      gp::GdipSetStringFormatAlign(format.Get(), Gdiplus::StringAlignmentCenter);
      gp::GdipSetStringFormatLineAlign(format.Get(), Gdiplus::StringAlignmentCenter);
    }
    gp::GdipDrawString(graphics_, text, -1, font.Get(), &box, format.Get(), text_.Get());
  }

  const GpSolidFillOwner &Window() const { return window_; }
  const GpSolidFillOwner &TextBrush() const { return text_; }
  const GpSolidFillOwner &Highlight() const { return highlight_; }
  const GpFontOwner &StateFont() const { return stateFont_; }
  const GpFontOwner &PresetFont() const { return presetFont_; }
  const GpFontOwner &GraphFont() const { return graphFont_; }

 private:
  Gdiplus::GpGraphics *graphics_;  // borrowed
  GpSolidFillOwner window_;
  GpSolidFillOwner text_;
  GpSolidFillOwner highlight_;
  GpPenOwner pen_;
  // The frame's fixed fonts, made once per frame rather than once per text.
  GpFontOwner stateFont_ = CreateSkinFont(kStateFace, kStatePoints, Gdiplus::FontStyleBold);
  GpFontOwner presetFont_ = CreateSkinFont(kListFace, kPresetPoints, Gdiplus::FontStyleBold);
  GpFontOwner graphFont_ = CreateSkinFont(kListFace, kGraphPoints, Gdiplus::FontStyleRegular);
};

// A rectangle of no size, which Text takes as a bare corner; GDI+ neither wraps nor clips text in
// it.
Gdiplus::RectF At(LONG x, LONG y) {
  return Gdiplus::RectF(static_cast<float>(x), static_cast<float>(y), 0.0f, 0.0f);
}

void DrawCaption(const Painter &paint, const CAnimLabel *label) {
  if (label == nullptr) return;
  // Face and size come from the label, so the font is made for each caption, unlike the fixed ones
  // in Painter. The label's own colour is passed over for the text colour.
  const GpFontOwner font = CreateSkinFont(label->GetFace().c_str(),
                                         static_cast<float>(label->GetPoints()),
                                         Gdiplus::FontStyleRegular);
  paint.Text(label->GetText().c_str(), font, At(label->GetX(), label->GetY()));
}

void DrawSwitch(const Painter &paint, const CAnimToggle &toggle, const CAnimLabel *caption) {
  const AnimHotSpot &box = toggle.HotSpot();
  // A toggle whose hot spot has no area is left out together with its caption.
  if (box.right <= box.left || box.bottom <= box.top) return;
  paint.Frame(box.left, box.top, box.right - box.left, box.bottom - box.top);
  const RECT slot = StateWordRect(toggle, caption);
  const std::wstring word = AccessLabel(toggle.GetState() == 1 ? ALBL_ON : ALBL_OFF);
  paint.Text(word.c_str(), paint.StateFont(),
             Gdiplus::RectF(static_cast<float>(slot.left), static_cast<float>(slot.top),
                            static_cast<float>(slot.right - slot.left),
                            static_cast<float>(slot.bottom - slot.top)));
  DrawCaption(paint, caption);
}

void DrawPresetList(const Painter &paint, const CAnimEqualizer &list) {
  if (list.GetMode() != EQ_MODE_PRESETS) return;
  const EqualizerMeasures mm = list.Measures();
  const AnimHotSpot &grid = list.HotSpot();
  // Cell positions count from the top of the measured area, which lies H above the hot spot's
  // bottom, and not from the hot spot's own top.
  const LONG left = grid.left, top = grid.bottom - mm.H;
  paint.Frame(grid.left, grid.top, grid.right - grid.left, grid.bottom - grid.top);
  const int32_t box = kPresetRowHeight - 2 * mm.m;
  const std::vector<EqPreset> &presets = list.GetPresets();
  for (size_t i = 0; i < presets.size(); ++i) {
    const PresetCellOrigin cell = PresetCell(static_cast<int32_t>(i), mm);
    const LONG x = left + cell.x, y = top + cell.y;
    paint.Frame(x, y, box, box);
    // The mark is a filled square inset on all four sides: a box of 20 gets a mark of 12. A
    // selection that matches no index leaves every box empty.
    if (static_cast<int32_t>(i) == list.GetSelected())
      paint.Fill(paint.TextBrush(), x + kMarkInset, y + kMarkInset, box - 2 * kMarkInset,
                 box - 2 * kMarkInset);
    paint.Text(presets[i].name.c_str(), paint.PresetFont(), At(x + box + mm.m, y));
  }
}

void DrawGraph(const Painter &paint, const CAnimEqualizer &graph) {
  if (graph.GetMode() != EQ_MODE_GRAPH) return;
  const EqualizerMeasures mm = graph.Measures();
  if (mm.W <= 0 || mm.H <= 0) return;
  const AnimHotSpot &band = graph.HotSpot();
  const LONG left = band.left, top = band.bottom - mm.H;
  const int32_t *levels = graph.GetBands();
  // The bars go first, so that the frame, the column lines and the scale stay visible across them.
  for (int32_t i = 0; i < kBandCount; ++i) {
    // No bar image is drawn here, but its height still goes into the calculation, so that the bars
    // are measured as the skin's are.
    const BarPiece bar = GraphBar(i, levels[i], mm, kBarImageHeight);
    paint.Fill(paint.Highlight(), left + bar.x, top + bar.y, bar.sw, bar.sh);
  }
  paint.Frame(left, top + mm.yoff, mm.W, mm.B);
  for (int32_t i = 0; i < kBandCount; ++i) {
    const LONG x = left + (i + 1) * mm.colW;
    // The last column gets no line of its own, because the frame already closes the graph there.
    if (i + 1 < kBandCount) paint.Line(x, top + mm.yoff, x, top + mm.yoff + mm.B - 1);
    const wchar_t *label = GraphBandLabel(i);
    if (label != nullptr)
      paint.Text(label, paint.GraphFont(), At(x, top + mm.H - 16));
  }
  // With B at 120 the rows run from 0 to 119 below yoff, and the zero line falls on row 59.
  const LONG zeroY = top + mm.yoff + mm.B / 2 - 1;
  paint.Line(left, zeroY, left + mm.W - 1, zeroY);
  for (int32_t j = 0; j < kScaleLines; ++j) {
    const LONG y = top + (j + 1) * mm.rowH + mm.yoff;
    paint.Line(left, y, left + mm.W - 1, y);
    // The first two labels stand one row above their line, the last one at its line. With rowH at
    // 10 they start 0, 60 and 120 below yoff, evenly spaced over the scale.
    if (j == 0) paint.Text(L"+6", paint.GraphFont(), At(left + 4, y - mm.rowH));
    if (j == 6) paint.Text(L"0", paint.GraphFont(), At(left + 4, y - mm.rowH));
    if (j == 11) paint.Text(L"-6", paint.GraphFont(), At(left + 4, y));
  }
}

}  // namespace

// Read from the system at each call and not kept, so a changed colour scheme shows in the next
// frame painted.
HighContrastColours SystemHighContrastColours() {
  return {Opaque(GetSysColor(COLOR_WINDOW)), Opaque(GetSysColor(COLOR_WINDOWTEXT)),
          Opaque(GetSysColor(COLOR_HIGHLIGHT))};
}

RECT StateWordRect(const CAnimToggle &toggle, const CAnimLabel *caption) {
  const AnimHotSpot &box = toggle.HotSpot();
  // One pixel is left on each side for the switch's frame. With a box from 30 to 180 and a caption
  // at 56, the word gets columns 31 to 55; a caption starting outside the box does not narrow the
  // slot, so it cannot turn it inside out.
  RECT slot = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  if (caption != nullptr && caption->GetX() > slot.left && caption->GetX() < slot.right)
    slot.right = caption->GetX();
  return slot;
}

void DrawHighContrastFrame(Gdiplus::GpBitmap *frame, int32_t width, int32_t height,
                           const PanelWidgets &widgets, const HighContrastColours &colours) {
  GpGraphicsOwner graphics;
  // Without a graphics object the frame is left exactly as it was passed in.
  if (gp::GdipGetImageGraphicsContext(frame, graphics.Receive()) != Gdiplus::Ok) return;
  // Aliased text and lines: only the three colours, no blend of them.
  gp::GdipSetTextRenderingHint(graphics.Get(), Gdiplus::TextRenderingHintSingleBitPerPixelGridFit);
  gp::GdipSetSmoothingMode(graphics.Get(), Gdiplus::SmoothingModeNone);
  const Painter paint(graphics.Get(), colours);
  paint.Fill(paint.Window(), 0, 0, width, height);
  // Both toggles, the graph and the list must be present, as they are used without a test; the
  // three labels may be null.
  DrawSwitch(paint, *widgets.boostToggle, widgets.boostLabel);
  DrawSwitch(paint, *widgets.surroundToggle, widgets.surroundLabel);
  DrawGraph(paint, *widgets.bandGraph);
  // The list overlaps the top of the graph's rectangle and goes over it.
  const CAnimEqualizer &list = *widgets.presetList;
  // Clears the list's area first, or the graph's bars and lines would show between the preset
  // names. The mode test matches the one in DrawPresetList: in another mode nothing would be drawn
  // there, and the fill would only wipe out part of the graph.
  if (list.GetMode() == EQ_MODE_PRESETS) {
    const AnimHotSpot &grid = list.HotSpot();
    paint.Fill(paint.Window(), grid.left, grid.bottom - list.Measures().H,
               grid.right - grid.left, list.Measures().H);
  }
  DrawPresetList(paint, list);
  DrawCaption(paint, widgets.equalizerLabel);
  // Ends the drawing before KeepToColours locks the same bitmap. `paint` still holds the old
  // pointer, so nothing may be drawn through it from here on.
  graphics.Reset();
  KeepToColours(frame, width, height, colours);
}
