// skin/CAnimEqualizer.cpp
#include "skin/CAnimEqualizer.h"
#include <cstring>
#include "skin/CAnimHitList.h"
#include "skin/ImageDrawing.h"
#include "skin/SkinBitmap.h"
#include "skin/SkinFont.h"
#include "skin/SkinImageStore.h"
#include "skin/SystemLook.h"

namespace {

// The sizes of images 138, 130 and 131: the geometry keeps them when an image
// is missing, so that the widget still lays out and takes clicks.
constexpr int32_t kBandImageWidth = 50;
constexpr int32_t kBandImageHeight = 160;
constexpr int32_t kCheckBoxSize = 19;

constexpr uint32_t kDarkGrey = 0xFFA9A9A9;
constexpr uint32_t kDarkCyan = 0xFF008B8B;
constexpr uint32_t kDarkBlue = 0xFF00008B;
constexpr uint32_t kBlack = 0xFF000000;

// A graphics context drawing into the buffer; empty when there is none.
GpGraphicsOwner BufferGraphics(const GpBitmapOwner &buffer) {
  GpGraphicsOwner graphics;
  if (!buffer) return graphics;
  if (gp::GdipGetImageGraphicsContext(buffer.Get(), graphics.Receive()) != Gdiplus::Ok)
    graphics.Reset();
  return graphics;
}

// Every rendering starts from a transparent buffer: the band image covers
// only the bottom band, and without it (a skin that lacks image 138) the bars
// of every earlier rendering would still show under the new ones.
void ClearBuffer(Gdiplus::GpGraphics *graphics) { gp::GdipGraphicsClear(graphics, 0x00000000); }

GpSolidFillOwner SolidBrush(uint32_t argb) {
  GpSolidFillOwner brush;
  if (gp::GdipCreateSolidFill(argb, brush.Receive()) != Gdiplus::Ok) brush.Reset();
  return brush;
}

GpPenOwner BrushPen(const GpSolidFillOwner &brush, float width) {
  GpPenOwner pen;
  if (!brush) return pen;
  if (gp::GdipCreatePen2(brush.Get(), width, Gdiplus::UnitWorld, pen.Receive()) != Gdiplus::Ok)
    pen.Reset();
  return pen;
}

void DrawSkinText(Gdiplus::GpGraphics *graphics, const wchar_t *text, const GpFontOwner &font,
              const GpSolidFillOwner &brush, float x, float y) {
  if (!font || !brush) return;
  // A layout of zero width and height sets only the start point: GDI+ then neither wraps nor clips
  // the text.
  Gdiplus::RectF layout(x, y, 0.0f, 0.0f);
  gp::GdipDrawString(graphics, text, -1, font.Get(), &layout, nullptr, brush.Get());
}

}  // namespace

CAnimEqualizer::CAnimEqualizer(int32_t id, AnimNotifyProc notify, void *context,
                               int32_t curves)
    : CAnimItem(id, notify, context), background_(1, nullptr, this),
      backgroundImage_(FindSkinImage(138)), barImage_(FindSkinImage(130)),
      checkedImage_(FindSkinImage(132)), uncheckedImage_(FindSkinImage(131)) {
  const int32_t flat[kBandCount] = {};
  BuildCurveList(presets_, flat, TheLabelTable);
  // Keeps the first entries of the list; a negative count, or one not below the list's size,
  // leaves it whole, and 0 empties it.
  if (curves >= 0 && curves < static_cast<int32_t>(presets_.size())) presets_.resize(curves);
  look_ = SystemLookVersion();
  hotSpot_.mask = 0xFFFFFFFF;
  hotSpot_.proc = &CAnimEqualizer::HitProc;
  hotSpot_.user = this;
}

int32_t CAnimEqualizer::Tick() { return 0; }

CAnimEqualizer::~CAnimEqualizer() = default;

EqualizerMeasures CAnimEqualizer::Measures() const {
  int32_t backgroundHeight =
      GetImageSizeOr(backgroundImage_, kBandImageWidth, kBandImageHeight).height;
  int32_t boxHeight = GetImageSizeOr(uncheckedImage_, kCheckBoxSize, kCheckBoxSize).height;
  return MeasureEqualizer(right_ - left_, bottom_ - top_, backgroundHeight, boxHeight);
}

void CAnimEqualizer::Attach(CAnimHitList *hitList) {
  if (hitList != nullptr) hitList->Add(&hotSpot_);
}

void CAnimEqualizer::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  EqualizerMeasures mm = Measures();
  hotSpot_.left = left;
  // Only the bottom mm.B rows take the pointer: with bottom = 400 and B = 160 the hot spot covers
  // y = 240 to 399, and a click above it passes the widget by.
  hotSpot_.top = bottom - mm.B;
  hotSpot_.right = right;
  hotSpot_.bottom = bottom;

  // Emptied first because the background is added again below; a second SetRect would otherwise
  // have it painted twice in each rendering.
  children_.clear();
  background_.SetBandRect(0, 0, mm.W, mm.H, backgroundImage_);
  children_.push_back(&background_);

  // Dropped before the size test, so an empty rectangle leaves no buffer of the former size
  // behind. New buffers hold nothing until RenderShownBuffer fills them, hence both flags.
  graphBuffer_.Reset();
  listBuffer_.Reset();
  if (mm.W <= 0 || mm.H <= 0) return;
  graphBuffer_ = CreateSkinBitmap(mm.W, mm.H);
  listBuffer_ = CreateSkinBitmap(mm.W, mm.H);
  graphOutOfDate_ = true;
  listOutOfDate_ = true;
}

// Copies as many levels as bands_ holds, so the caller must supply that many. No notification goes
// out, so showing levels on the graph does not set off another AN_EQCHANGED.
void CAnimEqualizer::SetBands(const int32_t *levels) {
  if (levels == nullptr) return;
  memcpy(bands_, levels, sizeof(bands_));
  graphOutOfDate_ = true;
}

bool CAnimEqualizer::SetBandLevel(int32_t band, int32_t level) {
  // An equal level counts as no change: EditBand then sends nothing, and a held move within one
  // row asks for no redraw.
  if (band < 0 || band >= kBandCount || bands_[band] == level) return false;
  bands_[band] = level;
  graphOutOfDate_ = true;
  return true;
}

bool CAnimEqualizer::EditBand(int32_t band, int32_t level) {
  if (!SetBandLevel(band, level)) return false;
  Notify(AN_EQEDITED, this);
  return true;
}

// Replaces what a later click on this curve copies into the bands. The current bands stay as they
// are, even if the curve is the selected one, and the list shows names alone, so nothing is marked
// for redrawing.
void CAnimEqualizer::SetCurveLevels(int32_t position, const int32_t *levels) {
  if (levels == nullptr || position < 0 || position >= static_cast<int32_t>(presets_.size()))
    return;
  memcpy(presets_[position].levels, levels, sizeof presets_[position].levels);
}

// Moves the check mark only: the bands stay and no notification goes out. A position outside the
// list keeps the former selection.
void CAnimEqualizer::SelectCurve(int32_t position) {
  if (position >= 0 && position < static_cast<int32_t>(presets_.size())) selected_ = position;
}

// Each buffer is rendered only when it is shown and what it shows changed:
// the widget shows one mode, and a rendering costs milliseconds.
void CAnimEqualizer::RenderShownBuffer() {
  if (look_ != SystemLookVersion()) {
    // Text drawn with the system's smoothing or fonts that may have changed.
    look_ = SystemLookVersion();
    graphOutOfDate_ = true;
    listOutOfDate_ = true;
  }
  if (mode_ == EQ_MODE_GRAPH && graphOutOfDate_) DrawGraph();
  if (mode_ == EQ_MODE_PRESETS && listOutOfDate_) DrawPresetList();
}

void CAnimEqualizer::SetMode(int32_t mode) {
  mode_ = mode;
  // With hovered_ at -1, a press in the preset list does nothing until a hover query has named a
  // cell.
  if (mode != 0) hovered_ = -1;
}

// On the canvas's frame the buffer is copied once and then written again for
// as long as the pixels under it and the buffers stay the same.
void CAnimEqualizer::Paint(Gdiplus::GpGraphics *graphics) {
  EqualizerMeasures mm = Measures();
  if (graphics == nullptr || mm.W <= 0 || mm.H <= 0) return;
  RenderShownBuffer();
  PaintKey key;
  // Built after RenderShownBuffer, which raises renderings_ when it draws, so new bars change the
  // key. selected_ is added by itself because the check mark is not part of the buffer.
  key.Add(mode_).Add(static_cast<intptr_t>(renderings_)).Add(selected_);
  key.Add(left_).Add(top_).Add(mm.W).Add(mm.H);
  memo_.Paint(graphics, key, [&] { return DrawnRegion(mm); },
              [&] { return PaintBuffer(graphics, mm); });
}

PaintRegion CAnimEqualizer::DrawnRegion(const EqualizerMeasures &mm) const {
  PaintRegion region = {left_, top_, left_ + mm.W, top_ + mm.H};
  int32_t x = 0, y = 0;
  // The mark is drawn straight onto the canvas and may reach past the buffer's edge, so the region
  // grows with it: with right = 200, x = 190 and a box 19 wide, it ends at 209.
  if (mode_ == EQ_MODE_PRESETS && CheckMarkAt(mm, x, y)) {
    ImageSize box = GetImageSize(uncheckedImage_);
    if (x < region.left) region.left = x;
    if (y < region.top) region.top = y;
    if (x + box.width > region.right) region.right = x + box.width;
    if (y + box.height > region.bottom) region.bottom = y + box.height;
  }
  return region;
}

bool CAnimEqualizer::CheckMarkAt(const EqualizerMeasures &mm, int32_t &x, int32_t &y) const {
  const int32_t s = selected_;
  if (s < 0 || s >= static_cast<int32_t>(presets_.size()) || mm.rows <= 0) return false;
  // Curves fill the grid column by column: with five rows, position 6 gives 6 / 5 = 1 and 6 % 5 =
  // 1, the second column and second row. The point has to match PresetCell, where the list buffer
  // shows the empty box.
  x = left_ + mm.m + (s / mm.rows) * kPresetColumnWidth;
  y = top_ + mm.yoff + mm.m + (s % mm.rows) * kPresetRowHeight;
  return true;
}

bool CAnimEqualizer::PaintBuffer(Gdiplus::GpGraphics *graphics,
                                 const EqualizerMeasures &mm) const {
  bool drawn = true;
  if (mode_ == EQ_MODE_GRAPH) {
    if (graphBuffer_)
      drawn = gp::GdipDrawImageRectI(graphics, graphBuffer_.Get(), left_, top_, mm.W, mm.H) ==
              Gdiplus::Ok;
  } else if (mode_ == EQ_MODE_PRESETS) {
    if (listBuffer_)
      drawn = gp::GdipDrawImageRectI(graphics, listBuffer_.Get(), left_, top_, mm.W, mm.H) ==
              Gdiplus::Ok;
    int32_t x = 0, y = 0;
    if (CheckMarkAt(mm, x, y)) {
      ImageSize box = GetImageSize(uncheckedImage_);
      if (!DrawImagePiece(graphics, checkedImage_, x, y, 0, 0, box.width, box.height))
        drawn = false;
    }
  }
  return drawn;
}

void CAnimEqualizer::PaintChildren(Gdiplus::GpGraphics *graphics) {
  for (CAnimItem *child : children_) child->Paint(graphics);
}

void CAnimEqualizer::DrawPresetList() {
  ++renderings_;
  listOutOfDate_ = false;
  GpGraphicsOwner graphics = BufferGraphics(listBuffer_);
  if (!graphics) return;
  EqualizerMeasures mm = Measures();
  ClearBuffer(graphics.Get());
  PaintChildren(graphics.Get());

  GpFontOwner font = CreateSkinFont(L"Arial", 12.0f, Gdiplus::FontStyleBold);
  GpSolidFillOwner brush = SolidBrush(kBlack);
  int32_t boxWidth = GetImageSizeOr(uncheckedImage_, kCheckBoxSize, kCheckBoxSize).width;
  for (size_t i = 0; i < presets_.size(); ++i) {
    PresetCellOrigin cell = PresetCell(static_cast<int32_t>(i), mm);
    // Every box is drawn empty; PaintBuffer lays the checked one on top, so a new selection needs
    // no new rendering.
    DrawWholeImage(graphics.Get(), uncheckedImage_, cell.x, cell.y);
    DrawSkinText(graphics.Get(), presets_[i].name.c_str(), font, brush,
             static_cast<float>(cell.x + boxWidth + mm.m), static_cast<float>(cell.y));
  }
}

void CAnimEqualizer::DrawGraph() {
  ++renderings_;
  graphOutOfDate_ = false;
  GpGraphicsOwner graphics = BufferGraphics(graphBuffer_);
  if (!graphics) return;
  Gdiplus::GpGraphics *g = graphics.Get();
  EqualizerMeasures mm = Measures();
  ClearBuffer(g);
  PaintChildren(g);

  GpSolidFillOwner grey = SolidBrush(kDarkGrey);
  GpSolidFillOwner cyan = SolidBrush(kDarkCyan);
  GpSolidFillOwner blue = SolidBrush(kDarkBlue);
  GpSolidFillOwner black = SolidBrush(kBlack);
  GpPenOwner gridPen = BrushPen(grey, 1.0f);
  GpPenOwner zeroPen = BrushPen(black, 1.0f);
  GpFontOwner font = CreateSkinFont(L"Arial", 8.0f, Gdiplus::FontStyleRegular);

  int32_t barHeight = GetImageSizeOr(barImage_, kBandImageWidth, kBandImageHeight).height;
  for (int32_t i = 0; i < kBandCount; ++i) {
    BarPiece bar = GraphBar(i, bands_[i], mm, barHeight);
    DrawImagePiece(g, barImage_, bar.x, bar.y, bar.sx, bar.sy, bar.sw, bar.sh);
    // Band 0 stands one column in, which leaves the left edge to the scale's texts: with colW = 40
    // the lines are at x = 40, 80, 120 and so on.
    int32_t x = (i + 1) * mm.colW;
    if (gridPen) gp::GdipDrawLineI(g, gridPen.Get(), x, mm.yoff, x, mm.yoff + mm.B);
    const wchar_t *label = GraphBandLabel(i);
    if (label != nullptr)
      DrawSkinText(g, label, font, blue, static_cast<float>(x), static_cast<float>(mm.H - 16));
  }

  int32_t zeroY = mm.yoff + mm.B / 2 - 1;
  if (zeroPen) gp::GdipDrawLineI(g, zeroPen.Get(), 0, zeroY, mm.W, zeroY);

  // Twelve lines part thirteen rows, one for each level from +6 to -6. With rowH = 12 and yoff =
  // 40, "+6" stands at 40 above the line at 52, "0" at 112 above the line at 124, and "-6" at 184,
  // below the last line.
  for (int32_t j = 0; j < 12; ++j) {
    float y = static_cast<float>((j + 1) * mm.rowH + mm.yoff);
    if (gridPen) gp::GdipDrawLine(g, gridPen.Get(), 0.0f, y, static_cast<float>(mm.W), y);
    if (j == 0) DrawSkinText(g, L"+6", font, cyan, 4.0f, y - mm.rowH);
    if (j == 6) DrawSkinText(g, L"0", font, cyan, 4.0f, y - mm.rowH);
    if (j == 11) DrawSkinText(g, L"-6", font, cyan, 4.0f, y);
  }

  GpPenOwner framePen = BrushPen(grey, 2.0f);
  if (framePen) gp::GdipDrawRectangleI(g, framePen.Get(), 0, mm.yoff + 1, mm.W - 1, mm.B - 1);
}

bool CAnimEqualizer::HitPreset(int32_t x, int32_t y) {
  int32_t cell = PresetCellAt(x - hotSpot_.left, y - hotSpot_.top, Measures());
  if (cell < 0) return false;
  // Kept even when it lies past the list's end; the pointer then gets no hand, and OnClick tests
  // the range again before it uses the number.
  hovered_ = cell;
  return cell < static_cast<int32_t>(presets_.size());
}

// The click carries no point: in the preset list it acts on the cell of the last hover query, so a
// move has to come before the press. Levels and selection are set before the notification, so the
// receiver reads the new ones.
void CAnimEqualizer::OnClick() {
  if (mode_ == EQ_MODE_PRESETS) {
    if (hovered_ == -1) return;
    if (hovered_ >= 0 && hovered_ < static_cast<int32_t>(presets_.size())) {
      SetBands(presets_[hovered_].levels);
      selected_ = hovered_;
    }
  }
  Notify(AN_EQCHANGED, this);
}

// The press picks the band of its column and holds the pointer; each held
// move sets that band to the level of the pointer's row, drawn at once; the
// release notifies AN_EQEDITED when the band's level is not the one of the
// press, else it is the click that re-sends the state.
int32_t CAnimEqualizer::OnGraphPointer(uint32_t event, int32_t x, int32_t y) {
  const EqualizerMeasures mm = Measures();
  if (event == HS_DOWN) {
    draggedBand_ = GraphBandAt(x - hotSpot_.left, mm);
    // draggedBand_ is used as an index untested, so GraphBandAt must give 0 to kBandCount - 1 for
    // every point of the hot spot.
    levelAtPress_ = bands_[draggedBand_];
    return HS_RESULT_HOLD;
  }
  if (draggedBand_ < 0) return 0;
  if (event == HS_MOVE) {
    // A held pointer may be above or below the hot spot, so GraphLevelAt also gets rows outside
    // the band and has to answer them with a valid level.
    const bool changed = SetBandLevel(draggedBand_, GraphLevelAt(y - hotSpot_.top, mm));
    return HS_RESULT_HAND | (changed ? HS_RESULT_REDRAW : 0);
  }
  if (event == HS_UP) {
    // Only the two ends of the drag count: going from 2 up to 5 and back to 2 is no edit and sends
    // AN_EQCHANGED through OnClick.
    const bool edited = bands_[draggedBand_] != levelAtPress_;
    // Cleared before notifying, so that whatever the receiver calls finds the drag over.
    draggedBand_ = -1;
    if (edited)
      Notify(AN_EQEDITED, this);
    else
      OnClick();
    return 1;
  }
  return 0;
}

// Runs for the events of the equalizer's hot spot (the bottom band).
int32_t CAnimEqualizer::HitProc(uint32_t event, void *user, int32_t x, int32_t y) {
  CAnimEqualizer *eq = static_cast<CAnimEqualizer *>(user);
  if (eq->mode_ == EQ_MODE_GRAPH && event != HS_HOVER) return eq->OnGraphPointer(event, x, y);
  if (event == HS_HOVER) {
    if (eq->mode_ == EQ_MODE_GRAPH) return HS_RESULT_HAND;
    if (eq->mode_ == EQ_MODE_PRESETS) return eq->HitPreset(x, y) ? HS_RESULT_HAND : 0;
    return 0;
  }
  // In the preset list the press alone picks; the release returns 0 and is left to later hot
  // spots.
  if (event == HS_DOWN) {
    eq->OnClick();
    return 1;
  }
  return 0;
}
