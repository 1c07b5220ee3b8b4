// tests/skin/LayoutRender.cpp
// Renders the control panel's widget layout with the real skin to a PNG, so
// that a person can look at the skin: the nine widgets at their places on a
// 640 × 430 canvas, with the settings of a user who never stored anything
// (both switches off, all ten levels 0). The file name is the first
// argument, or layout.png beside the program.
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>
#include "core/LabelTable.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimPanel.h"
#include "skin/CAnimToggle.h"
#include "skin/CanvasRendering.h"
#include "skin/GdiplusSession.h"
#include "skin/SkinImageStore.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/ProgramFolder.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 430;

// A few pixels whose colours the skin's exact ramps fix.
int CheckColours(Gdiplus::GpBitmap *frame) {
  struct Probe {
    int32_t x;
    int32_t y;
    Gdiplus::ARGB argb;
    const wchar_t *what;
  };
  const Probe probes[] = {
      {240, 298, 0xFFFFD800, L"level-0 bar at band row 78: bar image row 80, amber"},
      {221, 100, 0xFF808080, L"preset list band: the background tile's border"},
      {400, 130, 0xFFC0C0C0, L"preset list band row 80: the background ramp's darkest row"},
      {100, 200, 0xFF181818, L"side panel"},
  };
  int result = 0;
  for (const Probe &p : probes) {
    Gdiplus::ARGB argb = 0;
    gp::GdipBitmapGetPixel(frame, p.x, p.y, &argb);
    if (argb != p.argb) {
      fwprintf(stderr, L"layout: (%d, %d) is %08lx, not %08lx: %ls\n", p.x, p.y,
               static_cast<unsigned long>(argb), static_cast<unsigned long>(p.argb), p.what);
      result = 6;
    }
  }
  return result;
}

// Builds the layout, renders it and writes it; 0 on success.
int Render(const wchar_t *output) {
  const int32_t w = kWidth;
  const int32_t h = kHeight;
  const int32_t bandLevels[kBandCount] = {};
  const int32_t boost = 0;
  const int32_t surround = 0;

  CAnimPanel panel(0x1001, nullptr, nullptr);
  panel.SetStripRect(0, 0, w, h);
  CAnimImage emblem(0x1002, nullptr, nullptr);
  emblem.SetAnimation(nullptr, 0, 200, 20, h - 100);
  CAnimToggle boostToggle(0x1003, nullptr, nullptr);
  boostToggle.Place(30, 40);
  boostToggle.SetState(boost);
  CAnimToggle surroundToggle(0x100C, nullptr, nullptr);
  surroundToggle.Place(30, 100);
  surroundToggle.SetState(surround);
  std::wstring surroundText = TheLabelTable.GetLabel(LBL_VIRTUAL_3D);
  CAnimLabel surroundLabel(0x1008, nullptr, nullptr);
  surroundLabel.SetText(56, 106, surroundText.c_str(), L"Arial Black", 12, 0xFFFFFFFF);
  CAnimEqualizer bandGraph(0x1004, nullptr, nullptr);
  bandGraph.SetRect(220, 160, 620, 380);
  bandGraph.SetBands(bandLevels);
  bandGraph.SetMode(EQ_MODE_GRAPH);
  CAnimEqualizer presetList(0x100D, nullptr, nullptr);
  presetList.SetRect(220, 10, 620, 210);
  presetList.SetBands(bandLevels);
  std::wstring boostText = TheLabelTable.GetLabel(LBL_BOOST_VOLUME);
  CAnimLabel boostLabel(0x1005, nullptr, nullptr);
  boostLabel.SetText(56, 46, boostText.c_str(), L"Arial Black", 12, 0xFFFFFFFF);
  std::wstring equalizerText = TheLabelTable.GetLabel(LBL_EQUALIZER);
  CAnimLabel equalizerLabel(0x1006, nullptr, nullptr);
  equalizerLabel.SetText(220, 15, equalizerText.c_str(), L"Arial Black", 12, 0xFF000000);

  // The dialog's paint order.
  std::vector<CAnimItem *> items = {&panel,     &emblem,     &boostToggle,
                                    &surroundToggle, &surroundLabel, &bandGraph,
                                    &presetList, &boostLabel, &equalizerLabel};
  GpBitmapOwner frame = RenderAnimItems(items, w, h);
  if (!frame) {
    fwprintf(stderr, L"layout: no bitmap\n");
    return 2;
  }
  if (!testsupport::SaveBitmapPng(frame.Get(), output)) {
    fwprintf(stderr, L"layout: cannot write %ls\n", output);
    return 3;
  }
  wprintf(L"layout: wrote %ls\n", output);
  return CheckColours(frame.Get());
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  const std::wstring path = argc > 1 ? argv[1] : testsupport::BesideThisProgram(L"layout.png");
  if (path.empty() || path.size() >= MAX_PATH) return 4;
  GdiplusSession gdiplus;
  if (!gdiplus.Started()) return 1;
  CreateSkinImages();
  int result = 0;
  for (int32_t id : kSkinImageLoadOrder)
    if (FindSkinImage(id) == nullptr) {
      fwprintf(stderr, L"layout: skin image %d missing\n", id);
      result = 5;
    }
  if (result == 0) result = Render(path.c_str());
  DestroySkinImages();
  return result;
}
