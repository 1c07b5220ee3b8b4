// tests/skin/LabelTest.cpp
// CAnimLabel: text in its face, or in the sans-serif fallback.
#include <doctest/doctest.h>
#include <initializer_list>
#include <vector>
#include "skin/CAnimLabel.h"
#include "skin/CanvasRendering.h"
#include "skin/PaintMemo.h"
#include "skin/SystemLook.h"
#include "skin/SkinFont.h"
#include "tests/skin/SkinTestSupport.h"

namespace {

// Tests label painting by comparing pixels and by counting the fonts made. The first tests paint
// labels straight onto white canvases and use CountNot and SamePixels to judge how much was drawn
// and whether two results agree. The last renders frames through RenderAnimItems and reads the
// PaintMemo counters around each, to tell a frame that draws from one that replays kept pixels.
int32_t CountNot(TestCanvas &canvas, uint32_t argb) {
  int32_t n = 0;
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != argb) ++n;
  return n;
}

// Takes its bounds from a alone, so b must be at least as large.
bool SamePixels(TestCanvas &a, TestCanvas &b) {
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

}  // namespace

TEST_CASE("a face the system lacks is drawn in the generic sans-serif family") {
  GdiplusScope gdiplus;
  GpFontFamilyOwner lacking;
  // The test means something only where this face is missing, so it stops if the family can be
  // created.
  REQUIRE(gp::GdipCreateFontFamilyFromName(L"Vocaro Missing Face", nullptr,
                                           lacking.Receive()) != Gdiplus::Ok);
  // Shared by GDI+: borrowed, never deleted.
  Gdiplus::GpFontFamily *generic = GenericSansSerifFamily();
  REQUIRE(generic != nullptr);
  wchar_t genericName[LF_FACESIZE] = {};
  REQUIRE(gp::GdipGetFamilyName(generic, genericName, LANG_NEUTRAL) == Gdiplus::Ok);

  CAnimLabel missing(4104, nullptr, nullptr);
  missing.SetText(6, 4, L"Virtual 3D", L"Vocaro Missing Face", 12, 0xFF000000);
  CAnimLabel fallback(4104, nullptr, nullptr);
  fallback.SetText(6, 4, L"Virtual 3D", genericName, 12, 0xFF000000);

  TestCanvas a(160, 40);
  TestCanvas b(160, 40);
  missing.Paint(a.Graphics());
  fallback.Paint(b.Graphics());
  // Without this, two blank canvases would pass the comparison below.
  CHECK(CountNot(a, kWhite) > 40);  // text was drawn
  CHECK(SamePixels(a, b));
  CHECK(a.AllOf(kWhite, 0, 0, 6, 40));  // from its top-left corner on
}

TEST_CASE("the label's size and colour are used") {
  GdiplusScope gdiplus;
  CAnimLabel small(1, nullptr, nullptr);
  small.SetText(0, 0, L"Equalizer", L"Arial Black", 8, 0xFFFF0000);
  CAnimLabel large(1, nullptr, nullptr);
  large.SetText(0, 0, L"Equalizer", L"Arial Black", 16, 0xFFFF0000);
  TestCanvas a(200, 50);
  TestCanvas b(200, 50);
  small.Paint(a.Graphics());
  large.Paint(b.Graphics());
  // Twice the size covers more than twice the pixels, as text grows in both directions.
  CHECK(CountNot(b, kWhite) > CountNot(a, kWhite) * 2);
  // Smoothed edges blend with the white ground, so one pixel of the pure colour is enough.
  bool red = false;
  for (int32_t y = 0; y < 50 && !red; ++y)
    for (int32_t x = 0; x < 200 && !red; ++x) red = b.Pixel(x, y) == 0xFFFF0000;
  CHECK(red);
}

TEST_CASE("a label with empty text draws nothing, whatever its font") {
  GdiplusScope gdiplus;
  CAnimLabel unset(1, nullptr, nullptr);
  CAnimLabel empty(1, nullptr, nullptr);
  empty.SetText(0, 0, L"", L"Arial Black", 12, 0xFF000000);
  CAnimLabel none(1, nullptr, nullptr);
  none.SetText(0, 0, nullptr, nullptr, 0, 0xFF000000);
  // Three ways to have no text: SetText not called, an empty string, and null text with a null
  // face and size 0.
  for (CAnimLabel *label : {&unset, &empty, &none}) {
    TestCanvas canvas(100, 30);
    label->Paint(canvas.Graphics());
    CHECK(canvas.AllOf(kWhite, 0, 0, 100, 30));
  }
}

TEST_CASE("a label paint that draws makes one font; one that writes kept pixels again none") {
  GdiplusScope gdiplus;
  FontCount fonts;
  // If font creation could not be observed, the zeros expected below would prove nothing.
  REQUIRE(fonts.Watching());
  CAnimLabel label(4101, nullptr, nullptr);
  label.SetText(6, 4, L"Boost Volume", L"Arial Black", 12, 0xFF000000);
  const std::vector<CAnimItem *> items = {&label};
  struct Step {
    const char *what;
    bool lookChanged;  // NoteSystemLookChange before the frame
    int fonts;
    uint64_t drawn, replayed;
  };
  // A replayed frame makes no font. A look change makes the kept pixels stale for one frame, after
  // which replaying resumes.
  const Step steps[] = {
      {"the first frame", false, 1, 1, 0},
      {"the next frame", false, 0, 0, 1},
      {"after a change of the system's look", true, 1, 1, 0},
      {"the frame after that", false, 0, 0, 1},
  };
  for (const Step &step : steps) {
    CAPTURE(step.what);
    if (step.lookChanged) NoteSystemLookChange();
    // The counters are static and keep running, so each step compares the difference across its
    // own frame.
    const PaintMemo::Tally before = PaintMemo::Counts();
    GpBitmapOwner frame = RenderAnimItems(items, 160, 40);
    REQUIRE(frame);
    const PaintMemo::Tally after = PaintMemo::Counts();
    CHECK(after.drawn - before.drawn == step.drawn);
    CHECK(after.replayed - before.replayed == step.replayed);
    // Take also restarts the count, so each step sees just its own fonts.
    CHECK(fonts.Take() == step.fonts);
  }
  // Off the frame (a test's bitmap) every paint draws, with one font.
  TestCanvas canvas(160, 40);
  label.Paint(canvas.Graphics());
  CHECK(fonts.Take() == 1);
}
