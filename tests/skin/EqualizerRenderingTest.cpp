// tests/skin/EqualizerRenderingTest.cpp
// When the equalizer renders its buffers: only the buffer of the mode that
// is painted, and only when what it shows changed since it was rendered (its
// place, the levels, the system's look). Each rendering makes one font,
// which is how the test sees it.
#include <doctest/doctest.h>
#include <vector>
#include "skin/CAnimEqualizer.h"
#include "skin/CanvasRendering.h"
#include "skin/SystemLook.h"
#include "tests/skin/SkinTestSupport.h"

TEST_CASE("an equalizer renders the shown buffer when it is out of date, and only then") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  FontCount fonts;
  REQUIRE(fonts.Watching());
  const int32_t rock[kBandCount] = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};
  CAnimEqualizer eq(4100, nullptr, nullptr);
  TestCanvas canvas(400, 220);
  auto paint = [&] { eq.Paint(canvas.Graphics()); };

  struct Step {
    const char *what;
    void (*act)(CAnimEqualizer &eq, const int32_t *levels);
    int made;        // renderings the step made itself
    int renderings;  // renderings at the paint after the step
  };
  const Step steps[] = {
      {"placed, levels given, graph mode",
       [](CAnimEqualizer &e, const int32_t *l) {
         e.SetRect(0, 0, 400, 220);
         e.SetBands(l);
         e.SetMode(EQ_MODE_GRAPH);
       }, 0, 1},
      {"nothing changed", [](CAnimEqualizer &, const int32_t *) {}, 0, 0},
      {"new levels", [](CAnimEqualizer &e, const int32_t *l) { e.SetBands(l); }, 0, 1},
      {"a click in graph mode", [](CAnimEqualizer &e, const int32_t *) { e.OnClick(); }, 0, 0},
      {"preset-list mode, first shown",
       [](CAnimEqualizer &e, const int32_t *) { e.SetMode(EQ_MODE_PRESETS); }, 0, 1},
      {"levels given in preset-list mode",
       [](CAnimEqualizer &e, const int32_t *l) { e.SetBands(l); }, 0, 0},
      {"graph mode again: the levels changed meanwhile",
       [](CAnimEqualizer &e, const int32_t *) { e.SetMode(EQ_MODE_GRAPH); }, 0, 1},
      {"the system's look changed",
       [](CAnimEqualizer &, const int32_t *) { NoteSystemLookChange(); }, 0, 1},
      {"preset-list mode after that change",
       [](CAnimEqualizer &e, const int32_t *) { e.SetMode(EQ_MODE_PRESETS); }, 0, 1},
      {"placed again", [](CAnimEqualizer &e, const int32_t *) { e.SetRect(0, 0, 400, 220); }, 0, 1},
      {"both renderings called explicitly",
       [](CAnimEqualizer &e, const int32_t *) {
         e.DrawPresetList();
         e.DrawGraph();
       }, 2, 0},
  };
  for (const Step &step : steps) {
    CAPTURE(step.what);
    step.act(eq, rock);
    CHECK(fonts.Take() == step.made);  // nothing else renders outside a paint
    paint();
    CHECK(fonts.Take() == step.renderings);
  }

  // What a paint renders is what rendering at once gave.
  CAnimEqualizer eager(4100, nullptr, nullptr);
  eager.SetRect(0, 0, 400, 220);
  eager.SetBands(rock);
  eager.SetMode(EQ_MODE_GRAPH);
  eager.DrawGraph();
  CAnimEqualizer lazy(4100, nullptr, nullptr);
  lazy.SetRect(0, 0, 400, 220);
  lazy.SetBands(rock);
  lazy.SetMode(EQ_MODE_GRAPH);
  TestCanvas a(400, 220), b(400, 220);
  eager.Paint(a.Graphics());
  lazy.Paint(b.Graphics());
  bool same = true;
  for (int32_t y = 0; y < 220 && same; ++y)
    for (int32_t x = 0; x < 400 && same; ++x) same = a.Pixel(x, y) == b.Pixel(x, y);
  CHECK(same);
}
