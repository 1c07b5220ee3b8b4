// tests/faults/PanelPaintObjectsTest.cpp
// GDI+ objects per paint and per click, counted where they can be counted: in
// this process. The control panel's nine widgets with the real skin, laid out
// and wired as its dialog does, go through the canvas's paint cycle (tick,
// off-screen frame, frame drawn on a device context) fifteen hundred times,
// with a click every tenth paint. Every GDI+ object lives in a heap block of
// the process (Wine's GDI+ does not show its bitmaps, brushes or fonts among
// the GDI objects), so the busy heap blocks and the GDI handle table are the
// same after the run as after the warm-up: no object is left per paint or
// per click.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "PanelFaultSupport.h"
#include "core/LabelTable.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimHitList.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimPanel.h"
#include "skin/CAnimToggle.h"
#include "skin/CanvasRendering.h"
#include "skin/GdiplusSession.h"
#include "skin/SkinImageStore.h"

namespace {

constexpr int32_t kWidth = 634;   // the dialog's client area
constexpr int32_t kHeight = 401;

struct HeapBlocks {
  long blocks = 0;
  size_t bytes = 0;
};

// The busy blocks of every heap of this process.
HeapBlocks CountHeapBlocks() {
  HeapBlocks count;
  HANDLE heaps[64];
  const DWORD n = GetProcessHeaps(64, heaps);
  for (DWORD i = 0; i < n && i < 64; ++i) {
    if (!HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        ++count.blocks;
        count.bytes += entry.cbData;
      }
    }
    HeapUnlock(heaps[i]);
  }
  return count;
}

// The control panel's widgets, as its dialog places them, with nothing stored.
struct Layout {
  CAnimPanel panel{0x1001, nullptr, nullptr};
  CAnimImage emblem{0x1002, nullptr, nullptr};
  CAnimToggle boostToggle{0x1003, &Layout::OnEvent, this};
  CAnimToggle surroundToggle{0x100C, &Layout::OnEvent, this};
  CAnimLabel surroundLabel{0x1008, nullptr, nullptr};
  CAnimEqualizer bandGraph{0x1004, &Layout::OnEvent, this};
  CAnimEqualizer presetList{0x100D, &Layout::OnEvent, this};
  CAnimLabel boostLabel{0x1005, nullptr, nullptr};
  CAnimLabel equalizerLabel{0x1006, nullptr, nullptr};
  std::wstring texts[3] = {TheLabelTable.GetLabel(LBL_VIRTUAL_3D),
                           TheLabelTable.GetLabel(LBL_BOOST_VOLUME),
                           TheLabelTable.GetLabel(LBL_EQUALIZER)};
  std::vector<CAnimItem *> items;
  CAnimHitList hits;
  long events = 0;

  Layout() {
    const int32_t levels[kBandCount] = {};
    panel.SetStripRect(0, 0, kWidth, kHeight);
    emblem.SetAnimation(nullptr, 0, 200, 20, kHeight - 100);
    boostToggle.Place(30, 40);
    surroundToggle.Place(30, 100);
    surroundLabel.SetText(56, 106, texts[0].c_str(), L"Arial Black", 12, 0xFFFFFFFF);
    bandGraph.SetRect(220, 160, 620, 380);
    bandGraph.SetBands(levels);
    bandGraph.SetMode(EQ_MODE_GRAPH);
    presetList.SetRect(220, 10, 620, 210);
    presetList.SetBands(levels);
    boostLabel.SetText(56, 46, texts[1].c_str(), L"Arial Black", 12, 0xFFFFFFFF);
    equalizerLabel.SetText(220, 15, texts[2].c_str(), L"Arial Black", 12, 0xFF000000);
    items = {&panel,      &emblem,     &boostToggle, &surroundToggle, &surroundLabel,
             &bandGraph,  &presetList, &boostLabel,  &equalizerLabel};
    for (CAnimItem *item : items) item->Attach(&hits);
  }

  // What the dialog does with the widgets on a notification (the store and
  // the driver left out): a picked preset goes to the graph.
  static void OnEvent(uint32_t, CAnimItem *sender, void *context) {
    Layout &layout = *static_cast<Layout *>(context);
    ++layout.events;
    if (sender == &layout.presetList) layout.bandGraph.SetBands(layout.presetList.GetBands());
  }

  // One paint cycle of the canvas, onto `dc`.
  void Paint(HDC dc) {
    TickAnimItems(items);
    GpBitmapOwner frame = RenderAnimItems(items, kWidth, kHeight);
    GpGraphicsOwner screen;
    if (frame && gp::GdipCreateFromHDC(dc, screen.Receive()) == Gdiplus::Ok)
      gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, kWidth, kHeight);
  }

  // A pointer move and a press, on the switches, the presets and the graph in turn.
  void Click(long n) {
    static const POINT kPoints[] = {{100, 59},  {100, 119}, {280, 65},  {280, 155},
                                    {480, 95},  {420, 300}, {480, 185}, {280, 125}};
    const POINT p = kPoints[n % 8];
    hits.OnMove(p.x, p.y);
    hits.OnDown(p.x, p.y);
    hits.OnUp(p.x, p.y);
  }
};

}  // namespace

TEST_CASE("the control panel's paint cycle and clicks leave no GDI+ or GDI object behind") {
  GdiplusSession gdiplus;
  REQUIRE(gdiplus.Started());
  CreateSkinImages();
  {
    Layout layout;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ old = SelectObject(dc, target);

    long paints = 0, clicks = 0;
    auto run = [&](long count) {
      for (long i = 0; i < count; ++i) {
        layout.Paint(dc);
        ++paints;
        if (paints % 10 == 0) layout.Click(clicks++);
      }
    };
    run(100);  // fonts, caches and the first frames made once
    const HeapBlocks before = CountHeapBlocks();
    const faults::ResourceCounts gdiBefore =
        faults::CountResources(GetCurrentProcess(), GetCurrentProcessId());
    run(1500);
    const HeapBlocks after = CountHeapBlocks();
    const faults::ResourceCounts gdiAfter =
        faults::CountResources(GetCurrentProcess(), GetCurrentProcessId());

    MESSAGE(paints << " paints, " << clicks << " clicks, " << layout.events
                   << " notifications; busy heap blocks " << before.blocks << " ("
                   << before.bytes / 1024 << " KB) before, " << after.blocks << " ("
                   << after.bytes / 1024 << " KB) after; GDI objects " << gdiBefore.gdiObjects
                   << " before, " << gdiAfter.gdiObjects << " after (" << gdiAfter.gdiSource
                   << ")");
    CHECK(layout.events > clicks / 2);  // the clicks reached the widgets
    // A few blocks of slack for the heaps' own bookkeeping; one object per
    // paint would be 1,500 blocks, one per click 150.
    CHECK(after.blocks <= before.blocks + 20);
    CHECK(after.bytes <= before.bytes + 64 * 1024);
    CHECK(gdiAfter.gdiObjects <= gdiBefore.gdiObjects + 2);

    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
  DestroySkinImages();
}
