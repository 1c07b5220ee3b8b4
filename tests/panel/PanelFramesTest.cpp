// tests/panel/PanelFramesTest.cpp
// The frames the control panel's canvas paints, pixel for pixel. The panel's
// own dialog runs in this process (panel/ControlPanelDialog.cpp and the
// program's resources compiled in, the stand-in device plugged in) and is
// driven through the states the panel's tests use: what the store holds at
// the start, each switch, each preset, the graph, both frames of the emblem.
// After every step the canvas paints three times (the first paint after a
// change and the ones that follow it); each frame is read back from the
// window and compared exactly with the reference: the same widgets, in the
// same order, painted straight onto a plain white bitmap. The canvas's own
// off-screen frame is compared too, alpha included. After each message that
// tells of a change of the system's look (and a real switch of the font
// smoothing), every widget draws in the next frame, which is again what
// drawing straight gives, and the frame after it writes kept pixels again.
//
// The same program runs with the Chinese captions (zh_tw and zh_cn prefixes)
// and is built with a broken skin and with a skin of which little is left.
// With VOCARO_FRAMES_DUMP set to a folder (a Windows path), the first frame
// of every step is written there as a PNG.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "DialogInProcess.h"
#include "PanelInput.h"
#include "PanelStore.h"
#include "StandinClient.h"
#include "core/EqPreset.h"
#include "tests/support/DriverRequests.h"
#include "panel/ControlPanelDialog.h"
#include "panel/HighContrastFrame.h"
#include "panel/WidgetIds.h"
#include "resources/panel/PanelResourceIds.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimToggle.h"
#include "skin/CanvasRendering.h"
#include "skin/PaintMemo.h"
#include "skin/SystemLook.h"

#ifndef PANEL_FRAMES_SKIN
#define PANEL_FRAMES_SKIN "real"
#endif
#define PANEL_WIDEN(text) L##text
#define PANEL_WIDE(text) PANEL_WIDEN(text)
#define PANEL_FRAMES_SKIN_W PANEL_WIDE(PANEL_FRAMES_SKIN)

using namespace panel_test;

namespace {

enum Action { kNone, kBoost, kSurround, kPreset, kGraph };

struct Step {
  const char *name;
  Action action;
  int preset;       // for kPreset
  int emblemFrame;  // the emblem's frame when the frames are taken
};

struct Session {
  const char *name;
  std::vector<std::wstring> stored;
  std::vector<Step> steps;
};

std::vector<Step> ClickEverything() {
  std::vector<Step> steps = {
      {"as opened", kNone, 0, 0},
      {"the emblem's second frame", kNone, 0, 1},
      {"Boost Volume switched", kBoost, 0, 0},
      {"Virtual 3D switched", kSurround, 0, 1},
      {"Boost Volume switched back", kBoost, 0, 0},
      {"Virtual 3D switched back", kSurround, 0, 0},
  };
  static const char *const kPresetSteps[kPresetCount] = {
      "preset 0", "preset 1", "preset 2", "preset 3", "preset 4", "preset 5", "preset 6", "preset 7"};
  for (int p = 0; p < kPresetCount; ++p) steps.push_back({kPresetSteps[p], kPreset, p, p % 2});
  steps.push_back({"the graph", kGraph, 0, 0});
  return steps;
}

std::vector<Session> Sessions() {
  return {
      {"nothing stored", {}, ClickEverything()},
      {"stored values 2 to 8, both switches on",
       {L"Enable=1", L"Surround=1", L"Baud0=2", L"Baud1=3", L"Baud2=4", L"Baud3=5", L"Baud4=6",
        L"Baud5=7", L"Baud6=8", L"Baud7=4", L"Baud8=2", L"Baud9=8"},
       {{"as opened", kNone, 0, 0}, {"Boost Volume switched", kBoost, 0, 1}}},
      {"levels +6 and -6, Enable 2 and Surround 2",
       {L"Enable=2", L"Surround=2", L"Baud0=10", L"Baud9=-2"},
       {{"as opened", kNone, 0, 0}, {"Virtual 3D switched", kSurround, 0, 0}}},
      {"levels beyond the scale",
       {L"Enable=1", L"Baud0=20", L"Baud1=-20", L"Baud2=11", L"Baud3=-3", L"Baud9=2147483647"},
       {{"as opened", kNone, 0, 1}}},
  };
}

// What one frame showed against its reference.
struct Comparison {
  std::string what;
  bool taken = false;
  long differing = 0;
  int x = -1, y = -1;        // the first differing pixel
  uint32_t got = 0, want = 0;
};

// The pixels of a window's client area as its window surface holds them,
// 0x00RRGGBB.
std::vector<uint32_t> GrabWindow(HWND window, int width, int height) {
  std::vector<uint32_t> pixels;
  HDC dc = GetDC(window);
  if (dc == nullptr) return pixels;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory != nullptr && dib != nullptr) {
    HGDIOBJ old = SelectObject(memory, dib);
    if (BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY)) {
      GdiFlush();
      const uint32_t *p = static_cast<const uint32_t *>(bits);
      pixels.assign(p, p + size_t(width) * height);
      for (uint32_t &pixel : pixels) pixel &= 0x00FFFFFF;
    }
    SelectObject(memory, old);
  }
  if (dib != nullptr) DeleteObject(dib);
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(window, dc);
  return pixels;
}

// The pixels of a 32-bit ARGB bitmap.
std::vector<uint32_t> ReadPixels(Gdiplus::GpBitmap *bitmap, int width, int height) {
  std::vector<uint32_t> pixels;
  Gdiplus::Rect rect(0, 0, width, height);
  Gdiplus::BitmapData data;
  if (bitmap == nullptr || gp::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead,
                                                  PixelFormat32bppARGB, &data) != Gdiplus::Ok)
    return pixels;
  pixels.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const uint32_t *row = reinterpret_cast<const uint32_t *>(static_cast<const BYTE *>(data.Scan0) +
                                                             ptrdiff_t(y) * data.Stride);
    for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = row[x];
  }
  gp::GdipBitmapUnlockBits(bitmap, &data);
  return pixels;
}

// The straightforward path: a fresh ARGB bitmap filled with opaque white by a
// brush, each widget's Paint on it in the canvas's order.
std::vector<uint32_t> Reference(const std::vector<CAnimItem *> &items, int width, int height) {
  GpBitmapOwner bitmap;
  GpGraphicsOwner graphics;
  GpSolidFillOwner white;
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap.Receive()) != Gdiplus::Ok ||
      gp::GdipGetImageGraphicsContext(bitmap.Get(), graphics.Receive()) != Gdiplus::Ok ||
      gp::GdipCreateSolidFill(0xFFFFFFFF, white.Receive()) != Gdiplus::Ok)
    return {};
  gp::GdipFillRectangleI(graphics.Get(), white.Get(), 0, 0, width, height);
  for (CAnimItem *item : items) item->Paint(graphics.Get());
  graphics.Reset();
  return ReadPixels(bitmap.Get(), width, height);
}

Comparison Compare(const std::string &what, const std::vector<uint32_t> &got,
                   const std::vector<uint32_t> &want, int width, uint32_t mask) {
  Comparison c;
  c.what = what;
  c.taken = !got.empty() && got.size() == want.size();
  if (!c.taken) return c;
  for (size_t i = 0; i < got.size(); ++i) {
    if ((got[i] & mask) == (want[i] & mask)) continue;
    if (c.differing++ == 0) {
      c.x = int(i % width);
      c.y = int(i / width);
      c.got = got[i] & mask;
      c.want = want[i] & mask;
    }
  }
  return c;
}

bool SavePng(const std::vector<uint32_t> &pixels, int width, int height, const std::wstring &path) {
  static const CLSID kPng = {0x557cf406, 0x1a04, 0x11d3,
                             {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
  std::vector<uint32_t> copy = pixels;
  GpBitmapOwner bitmap;
  if (gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppRGB,
                                    reinterpret_cast<BYTE *>(copy.data()), bitmap.Receive()) !=
      Gdiplus::Ok)
    return false;
  return gp::GdipSaveImageToFile(bitmap.Get(), path.c_str(), &kPng, nullptr) == Gdiplus::Ok;
}

std::wstring DumpFolder() {
  const wchar_t *dir = _wgetenv(L"VOCARO_FRAMES_DUMP");
  return dir != nullptr ? std::wstring(dir) : std::wstring();
}

struct Run {
  const Session *session;
  int sessionIndex;
  std::vector<Comparison> *results;
};

// Wine 8 never reports UISF_HIDEFOCUS (WM_QUERYUISTATE gives 0 whatever is
// set): this procedure over the canvas's stands in for a window that hides
// focus cues while `theCuesHidden` is set, until asked to show them.
WNDPROC theCanvasProc = nullptr;
bool theCuesHidden = false;

LRESULT CALLBACK HidingCues(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYUISTATE && theCuesHidden) return UISF_HIDEFOCUS;
  if (message == WM_CHANGEUISTATE && wParam == MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS))
    theCuesHidden = false;
  return CallWindowProcW(theCanvasProc, hwnd, message, wParam, lParam);
}

// While it lives, the canvas's window answers as one that hides focus cues
// (as Windows sets it for a dialog opened with the mouse) until a key asks
// it to show them, or Show() is called.
class CuesHidden {
 public:
  explicit CuesHidden(HWND canvas) : canvas_(canvas) {
    theCanvasProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(canvas, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HidingCues)));
    Hide();
  }
  ~CuesHidden() {
    theCuesHidden = false;
    SetWindowLongPtrW(canvas_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(theCanvasProc));
  }
  CuesHidden(const CuesHidden &) = delete;
  CuesHidden &operator=(const CuesHidden &) = delete;

  void Hide() {
    theCuesHidden = true;
    SendMessageW(canvas_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  }
  // UISF_HIDEFOCUS cleared, and nothing else.
  void Show() {
    theCuesHidden = false;
    SendMessageW(canvas_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
  bool Hidden() const { return theCuesHidden; }

 private:
  HWND canvas_;
};

// The steps of one session, from the dialog's modal loop once the window shows.
void RunSteps(CAnimCtrl *canvas, HWND canvasWindow, int w, int h, void *context) {
  auto *run = static_cast<Run *>(context);
  auto *emblem = static_cast<CAnimImage *>(Widget(canvas, IDW_EMBLEM));
  const std::wstring dump = DumpFolder();
  // A session with the mouse alone.
  CuesHidden hidden(canvasWindow);

  for (size_t s = 0; s < run->session->steps.size(); ++s) {
    const Step &step = run->session->steps[s];
    switch (step.action) {
      case kBoost: Press(canvasWindow, panel_test::BoostTogglePoint()); break;
      case kSurround: Press(canvasWindow, panel_test::SurroundTogglePoint()); break;
      case kPreset: Press(canvasWindow, panel_test::PresetPoint(step.preset)); break;
      case kGraph: Press(canvasWindow, panel_test::GraphPoint()); break;
      case kNone: break;
    }
    for (int i = 0; i < 8 && emblem != nullptr && emblem->GetFrame() != step.emblemFrame; ++i)
      TickAnimItems(canvas->Items());

    const std::string state = std::string(PANEL_FRAMES_SKIN) + " skin, " + run->session->name +
                              ", " + step.name;
    const std::vector<uint32_t> want = Reference(canvas->Items(), w, h);
    for (int paint = 1; paint <= 3; ++paint) {
      RedrawWindow(canvasWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      const std::vector<uint32_t> got = GrabWindow(canvasWindow, w, h);
      run->results->push_back(Compare(state + ": paint " + std::to_string(paint) + " on the window",
                                      got, want, w, 0x00FFFFFF));
      if (paint == 1 && !dump.empty()) {
        wchar_t name[64];
        swprintf(name, 64, L"\\%hs-%d-%02d.png", PANEL_FRAMES_SKIN, run->sessionIndex, int(s));
        SavePng(got, w, h, dump + name);
      }
    }
    GpBitmapOwner frame = RenderAnimItems(canvas->Items(), w, h);
    run->results->push_back(Compare(state + ": the canvas's off-screen frame",
                                    ReadPixels(frame.Get(), w, h), want, w, 0xFFFFFFFF));
  }
}

// What the widgets' memos did in one frame painted on the window.
struct FramePaints {
  uint64_t drawn = 0;
  uint64_t replayed = 0;
};

FramePaints PaintFrame(HWND canvasWindow) {
  const PaintMemo::Tally before = PaintMemo::Counts();
  RedrawWindow(canvasWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const PaintMemo::Tally after = PaintMemo::Counts();
  return {after.drawn - before.drawn, after.replayed - before.replayed};
}

// The pixels of the three captions' boxes that differ between two frames.
long CaptionPixelsDiffering(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b,
                            int width) {
  const RECT boxes[] = {{54, 104, 240, 134}, {54, 44, 240, 74}, {218, 13, 400, 43}};
  long differing = 0;
  if (a.size() != b.size()) return -1;
  for (const RECT &box : boxes)
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x)
        if (a[size_t(y) * width + x] != b[size_t(y) * width + x]) ++differing;
  return differing;
}

struct LookRun {
  std::vector<Comparison> results;
  std::vector<std::string> paintCounts;  // a line for each frame whose counts were wrong
  long smoothingChanged = -1;            // caption pixels a change of the smoothing changed
  bool smoothingSet = false;
  bool smoothingHeard = false;
  uint64_t steadyReplayed = 0;  // widgets that wrote kept pixels in a frame with nothing changed
  bool ran = false;
};

// One frame after `change`: every widget draws, as drawing straight gives;
// the frame after it writes the kept pixels again. `steady` is what a frame
// with nothing changed did.
void CheckFramesAfter(LookRun &run, HWND canvasWindow, CAnimCtrl *canvas, int w, int h,
                      const std::string &change, const FramePaints &steady) {
  const std::vector<uint32_t> want = Reference(canvas->Items(), w, h);
  const uint64_t widgets = steady.drawn + steady.replayed;
  const FramePaints next = PaintFrame(canvasWindow);
  if (next.drawn != widgets || next.replayed != 0)
    run.paintCounts.push_back(change + ": the next frame drew " + std::to_string(next.drawn) +
                              " and replayed " + std::to_string(next.replayed) + " of " +
                              std::to_string(widgets));
  run.results.push_back(Compare(change + ": the next frame", GrabWindow(canvasWindow, w, h), want,
                                w, 0x00FFFFFF));
  const FramePaints after = PaintFrame(canvasWindow);
  if (after.drawn != steady.drawn || after.replayed != steady.replayed)
    run.paintCounts.push_back(change + ": the frame after it drew " + std::to_string(after.drawn) +
                              " and replayed " + std::to_string(after.replayed));
  run.results.push_back(Compare(change + ": the frame after it", GrabWindow(canvasWindow, w, h),
                                want, w, 0x00FFFFFF));
}

// The system changes, from the dialog's modal loop once the window shows.
void RunLookChanges(CAnimCtrl *canvas, HWND canvasWindow, int w, int h, void *context) {
  auto *run = static_cast<LookRun *>(context);
  CuesHidden hidden(canvasWindow);

  PaintFrame(canvasWindow);
  const FramePaints steady = PaintFrame(canvasWindow);
  run->steadyReplayed = steady.replayed;
  const std::vector<uint32_t> before = GrabWindow(canvasWindow, w, h);

  struct Change {
    const char *name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  const Change changes[] = {
      {"WM_SETTINGCHANGE", WM_SETTINGCHANGE, SPI_SETFONTSMOOTHING, 0},
      {"WM_FONTCHANGE", WM_FONTCHANGE, 0, 0},
      {"WM_THEMECHANGED", WM_THEMECHANGED, 0, 0},
      {"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, 32,
       MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))},
      {"WM_SYSCOLORCHANGE", WM_SYSCOLORCHANGE, 0, 0},
  };
  for (const Change &change : changes) {
    SendMessageW(GetParent(canvasWindow), change.message, change.wParam, change.lParam);
    CheckFramesAfter(*run, canvasWindow, canvas, w, h, change.name, steady);
  }

  // The system's font smoothing switched, broadcast as the system does it,
  // and switched back.
  // Stored in the user's profile and broadcast: Wine broadcasts only a
  // setting it stores, as the documentation of SPIF_SENDCHANGE describes.
  const UINT kStored = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
  BOOL smoothing = FALSE;
  if (SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0)) {
    const uint32_t look = SystemLookVersion();
    run->smoothingSet =
        SystemParametersInfoW(SPI_SETFONTSMOOTHING, !smoothing, nullptr, kStored) != FALSE;
    // The broadcast is a send: the dialog has heard it when the call returns.
    run->smoothingHeard = SystemLookVersion() != look;
    CheckFramesAfter(*run, canvasWindow, canvas, w, h, "font smoothing switched", steady);
    run->smoothingChanged = CaptionPixelsDiffering(before, GrabWindow(canvasWindow, w, h), w);
    SystemParametersInfoW(SPI_SETFONTSMOOTHING, smoothing, nullptr, kStored);
    CheckFramesAfter(*run, canvasWindow, canvas, w, h, "font smoothing switched back", steady);
    run->results.push_back(Compare("font smoothing switched back: as before",
                                   GrabWindow(canvasWindow, w, h), before, w, 0x00FFFFFF));
  }
}

}  // namespace

TEST_CASE("after a change of the system's look every widget draws once, as drawing straight gives") {
  REQUIRE(standin::Plug() == L"");
  panel_test::ResetStore({L"Enable=1", L"Surround=1"});
  LookRun run;
  run.ran = RunPanelDialog(SystemAccess(), RunLookChanges, &run);
  panel_test::ResetStore({});

  REQUIRE(run.ran);
  CHECK(run.steadyReplayed > 0);
  for (const std::string &line : run.paintCounts) FAIL_CHECK(line);
  for (const Comparison &c : run.results) {
    CAPTURE(c.what);
    CHECK(c.taken);
    CHECK(c.differing == 0);
  }
  CHECK(run.smoothingSet);
  CHECK(run.smoothingHeard);
  // Wine's GDI+ draws text the same with the system's smoothing on and off
  // (measured: 0 pixels); on Windows the captions change, and the frames
  // above show they are then what drawing gives.
  MESSAGE("switching the system's font smoothing changed " << run.smoothingChanged
                                                         << " pixels of the captions");
}

TEST_CASE("every frame the canvas paints is the widgets drawn straight onto a white bitmap") {
  REQUIRE(standin::Plug() == L"");
  const std::vector<Session> sessions = Sessions();
  std::vector<Comparison> results;
  int sessionsRun = 0;
  for (size_t i = 0; i < sessions.size(); ++i) {
    panel_test::ResetStore(sessions[i].stored);
    Run run = {&sessions[i], int(i), &results};
    if (RunPanelDialog(SystemAccess(), RunSteps, &run)) ++sessionsRun;
  }
  panel_test::ResetStore({});

  CHECK(sessionsRun == int(sessions.size()));
  long frames = 0;
  for (const Comparison &c : results) {
    CAPTURE(c.what);
    CHECK(c.taken);
    if (!c.taken) continue;
    ++frames;
    if (c.differing != 0) {
      char first[96];
      std::snprintf(first, sizeof first, "first at (%d, %d): %08lx, not %08lx", c.x, c.y,
                    static_cast<unsigned long>(c.got), static_cast<unsigned long>(c.want));
      const std::string detail = first;
      CAPTURE(detail);
      CHECK(c.differing == 0);
    }
  }
  MESSAGE(frames << " frames compared, " PANEL_FRAMES_SKIN " skin");
}

namespace {

// What the accessibility layer is told of the system in the tests below.
bool theHighContrast = false;
SIZE theFocusBorder = {1, 1};
bool TestHighContrast() { return theHighContrast; }
SIZE TestFocusBorder() { return theFocusBorder; }
AccessSystem TestSystem() { return AccessSystem{TestHighContrast, TestFocusBorder, nullptr, nullptr}; }

// Every pixel of `got` that differs from `want` lies on the outline of `r`
// drawn one pixel inside it, `border` wide at the sides and high at the top
// and bottom, and both its outer and its inner edge have pixels that differ:
// the cue, and nothing else. Empty when so, else what was found.
std::string OnlyTheCue(const std::vector<uint32_t> &got, const std::vector<uint32_t> &want,
                       int width, const RECT &r, SIZE border = {1, 1}) {
  if (got.empty() || got.size() != want.size()) return "no frame";
  const RECT outer = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  const RECT inner = {outer.left + border.cx, outer.top + border.cy, outer.right - border.cx,
                      outer.bottom - border.cy};
  long outerEdge = 0, innerEdge = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    if ((got[i] & 0x00FFFFFF) == (want[i] & 0x00FFFFFF)) continue;
    const int x = int(i % width), y = int(i / width);
    const POINT p = {x, y};
    if (!PtInRect(&outer, p) || PtInRect(&inner, p))
      return "a pixel off the cue changed at (" + std::to_string(x) + ", " + std::to_string(y) +
             ")";
    if (x == outer.left || y == outer.top) ++outerEdge;
    if (x == inner.left - 1 || y == inner.top - 1) ++innerEdge;
  }
  if (outerEdge == 0) return "no cue drawn";
  return innerEdge > 0 ? std::string() : "the cue is thinner than the border";
}

// What the focus cue steps found.
struct CueRun {
  bool ran = false;
  bool focusedAtOpen = false;    // the canvas had the keyboard focus
  Comparison beforeAnyKey;       // the frame before any key, cues hidden, against the reference
  int clicksThatAskedAPaint = 0; // of the clicks before any key
  Comparison afterClicks;        // the frame after them, against the reference
  std::vector<std::string> cues; // for each step after cues show: what was wrong, or empty
  Comparison whileHidden;        // the frame while the window hides focus cues
  bool keyShowedCues = false;    // a key then asked the window to show them
  std::string cueShownAgain;     // what was wrong with the frame after it, or empty
  std::string wideCue;           // with a focus border of 2 by 2
};

void RunCueSteps(CAnimCtrl *canvas, HWND canvasWindow, int w, int h, void *context) {
  auto *run = static_cast<CueRun *>(context);
  run->focusedAtOpen = GetFocus() == canvasWindow;
  CuesHidden hidden(canvasWindow);

  // The frame the canvas paints now; the widgets drawn straight onto white;
  // how the one differs from the other, without the cue.
  auto painted = [&] {
    RedrawWindow(canvasWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GrabWindow(canvasWindow, w, h);
  };
  auto reference = [&] { return Reference(canvas->Items(), w, h); };
  auto asToday = [&](const char *what) {
    return Compare(what, painted(), reference(), w, 0x00FFFFFF);
  };
  run->beforeAnyKey = asToday("the frame before any key");

  // Clicks while cues are hidden: the focus follows them unseen, and none
  // asks for a paint of its own (the canvas's tick paints what they changed).
  for (const panel_test::Point &at : {panel_test::SurroundTogglePoint(),
                                      panel_test::PresetPoint(0), panel_test::BoostTogglePoint()}) {
    UpdateWindow(canvasWindow);
    Press(canvasWindow, at);
    if (GetUpdateRect(canvasWindow, nullptr, FALSE)) ++run->clicksThatAskedAPaint;
  }
  run->afterClicks = asToday("the frame after clicks");

  // After each step, the cue around the target that has the focus, which the
  // last click left on Boost Volume: the window shows focus cues, with no
  // key; Tab to Virtual 3D, Tab into the list, on the preset the click
  // picked (the first), Down to the second, then a click on Boost Volume,
  // which the focus follows.
  struct CueStep {
    UINT key;  // 0: the click; VK_CLEAR: cues shown, no key
    RECT cue;
  };
  const CueStep steps[] = {
      {VK_CLEAR, {30, 40, 170, 79}},
      {VK_TAB, {30, 100, 170, 139}},
      {VK_TAB, {220, 50, 420, 80}},
      {VK_DOWN, {220, 80, 420, 110}},
      {0, {30, 40, 170, 79}},
  };
  for (const CueStep &step : steps) {
    if (step.key == VK_CLEAR)
      hidden.Show();
    else if (step.key != 0)
      SendMessageW(canvasWindow, WM_KEYDOWN, step.key, 1);
    else
      Press(canvasWindow, panel_test::BoostTogglePoint());
    const std::vector<uint32_t> got = painted();
    run->cues.push_back(OnlyTheCue(got, reference(), w, step.cue));
    const std::wstring dump = DumpFolder();
    if (!dump.empty()) {
      wchar_t name[64];
      swprintf(name, 64, L"\\%hs-cue-%d.png", PANEL_FRAMES_SKIN, int(run->cues.size()));
      SavePng(got, w, h, dump + name);
    }
  }
  // The system's focus border, 2 by 2 after a setting change.
  theFocusBorder = SIZE{2, 2};
  SendMessageW(GetParent(canvasWindow), WM_SETTINGCHANGE, SPI_SETFOCUSBORDERWIDTH, 0);
  run->wideCue = OnlyTheCue(painted(), reference(), w, steps[0].cue, theFocusBorder);
  theFocusBorder = SIZE{1, 1};
  SendMessageW(GetParent(canvasWindow), WM_SETTINGCHANGE, SPI_SETFOCUSBORDERWIDTH, 0);

  // A window that hides focus cues: the cue goes while it does; a key asks
  // the window to show them (WM_CHANGEUISTATE), and the cue is back.
  hidden.Hide();
  run->whileHidden = asToday("the frame while focus cues are hidden");
  SendMessageW(canvasWindow, WM_KEYDOWN, VK_TAB, 1);
  run->keyShowedCues = !hidden.Hidden();
  run->cueShownAgain = OnlyTheCue(painted(), reference(), w, steps[1].cue);
}

// What the high-contrast steps found.
struct ContrastRun {
  bool ran = false;
  HighContrastColours colours = {};
  std::vector<std::string> offColours;  // for each frame: a pixel of another colour, or empty
  long boostWordInk = 0;         // text-coloured pixels of the Boost Volume state word, off
  bool wordsAlikeWhileOff = false;
  bool wordsDifferAfterClick = false;
  bool clickSwitchedBoost = false;
  bool clickPushed = false;
  Comparison afterLeaving;  // high contrast off again: the skin's frame
  Comparison skinAgain;     // and the frame after it
};

// The first pixel of `pixels` that is none of the three colours, or empty.
std::string OffColour(const std::vector<uint32_t> &pixels, int width,
                      const HighContrastColours &c) {
  if (pixels.empty()) return "no frame";
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t p = pixels[i] & 0x00FFFFFF;
    if (p == (c.window & 0x00FFFFFF) || p == (c.text & 0x00FFFFFF) ||
        p == (c.highlight & 0x00FFFFFF))
      continue;
    char text[96];
    std::snprintf(text, sizeof text, "%06lx at (%d, %d)", static_cast<unsigned long>(p),
                  int(i % width), int(i / width));
    return text;
  }
  return std::string();
}

std::vector<uint32_t> Part(const std::vector<uint32_t> &pixels, int width, const RECT &r) {
  std::vector<uint32_t> part;
  if (pixels.empty()) return part;
  for (LONG y = r.top; y < r.bottom; ++y)
    for (LONG x = r.left; x < r.right; ++x) part.push_back(pixels[size_t(y) * width + x]);
  return part;
}

void RunContrastSteps(CAnimCtrl *canvas, HWND canvasWindow, int w, int h, void *context) {
  auto *run = static_cast<ContrastRun *>(context);
  auto painted = [&] {
    RedrawWindow(canvasWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GrabWindow(canvasWindow, w, h);
  };
  run->colours = SystemHighContrastColours();
  const auto *boost = static_cast<CAnimToggle *>(Widget(canvas, IDW_BOOST_TOGGLE));
  const auto *surround = static_cast<CAnimToggle *>(Widget(canvas, IDW_SURROUND_TOGGLE));
  const auto *boostLabel = static_cast<CAnimLabel *>(Widget(canvas, IDW_BOOST_LABEL));
  const auto *surroundLabel = static_cast<CAnimLabel *>(Widget(canvas, IDW_SURROUND_LABEL));
  if (boost == nullptr || surround == nullptr) return;
  // The state words' boxes inside the focus cue's reach.
  RECT boostWord = StateWordRect(*boost, boostLabel);
  RECT surroundWord = StateWordRect(*surround, surroundLabel);
  InflateRect(&boostWord, -3, -3);
  InflateRect(&surroundWord, -3, -3);

  // High contrast from the start, with the focus cue shown (Wine's dialogs
  // show cues), then after a key, after a click and after the emblem's tick.
  std::vector<uint32_t> frame = painted();
  run->offColours.push_back(OffColour(frame, w, run->colours));
  for (const uint32_t p : Part(frame, w, boostWord))
    if ((p & 0x00FFFFFF) == (run->colours.text & 0x00FFFFFF)) ++run->boostWordInk;
  run->wordsAlikeWhileOff = Part(frame, w, boostWord) == Part(frame, w, surroundWord);
  SendMessageW(canvasWindow, WM_KEYDOWN, VK_TAB, 1);
  run->offColours.push_back(OffColour(painted(), w, run->colours));

  // A click acts as ever: Boost Volume on, pushed; its word changes.
  const size_t pushesBefore = testsupport::Activations(testsupport::ReadRequests());
  Press(canvasWindow, panel_test::BoostTogglePoint());
  run->clickSwitchedBoost = boost->GetState() == 1;
  run->clickPushed = testsupport::Activations(testsupport::ReadRequests()) > pushesBefore;
  frame = painted();
  run->offColours.push_back(OffColour(frame, w, run->colours));
  run->wordsDifferAfterClick = Part(frame, w, boostWord) != Part(frame, w, surroundWord);
  const std::wstring dump = DumpFolder();
  if (!dump.empty()) SavePng(frame, w, h, dump + L"\\" PANEL_FRAMES_SKIN_W L"-high-contrast.png");
  TickAnimItems(canvas->Items());
  run->offColours.push_back(OffColour(painted(), w, run->colours));

  // Leaving high contrast: the skin again, exactly, the cue hidden.
  CuesHidden hidden(canvasWindow);
  theHighContrast = false;
  SendMessageW(GetParent(canvasWindow), WM_SYSCOLORCHANGE, 0, 0);
  run->afterLeaving =
      Compare("high contrast left", painted(), Reference(canvas->Items(), w, h), w, 0x00FFFFFF);
  run->skinAgain = Compare("the frame after it", painted(), Reference(canvas->Items(), w, h), w,
                           0x00FFFFFF);
}

}  // namespace

TEST_CASE("the focus cue shows while the window shows focus cues, the system's border wide") {
  REQUIRE(standin::Plug() == L"");
  panel_test::ResetStore({});
  {
    CueRun run;
    run.ran = RunPanelDialog(TestSystem(), RunCueSteps, &run);

    REQUIRE(run.ran);
    CHECK(run.focusedAtOpen);
    CHECK(run.beforeAnyKey.taken);
    CHECK(run.beforeAnyKey.differing == 0);
    CHECK(run.clicksThatAskedAPaint == 0);
    CHECK(run.afterClicks.taken);
    CHECK(run.afterClicks.differing == 0);
    for (size_t i = 0; i < run.cues.size(); ++i) {
      CAPTURE(i);
      CHECK(run.cues[i] == "");
    }
    CHECK(run.wideCue == "");
    CHECK(run.whileHidden.taken);
    CHECK(run.whileHidden.differing == 0);
    CHECK(run.keyShowedCues);
    CHECK(run.cueShownAgain == "");
  }
  panel_test::ResetStore({});
}

TEST_CASE("high contrast: the layout in the system's colours, clicks acting; leaving it gives the skin") {
  // Wine 8 does not honour high contrast: the real setting stays off.
  CHECK_FALSE(SystemHighContrastOn());
  const SIZE border = SystemFocusBorder();
  CHECK(border.cx >= 1);
  CHECK(border.cy >= 1);
  REQUIRE(standin::Plug() == L"");
  panel_test::ResetStore({});
  {
    theHighContrast = true;
    ContrastRun run;
    run.ran = RunPanelDialog(TestSystem(), RunContrastSteps, &run);
    theHighContrast = false;

    REQUIRE(run.ran);
    for (size_t i = 0; i < run.offColours.size(); ++i) {
      CAPTURE(i);
      CHECK(run.offColours[i] == "");
    }
    CHECK(run.boostWordInk > 0);
    CHECK(run.wordsAlikeWhileOff);
    CHECK(run.clickSwitchedBoost);
    CHECK(run.clickPushed);
    CHECK(run.wordsDifferAfterClick);
    CHECK(run.afterLeaving.taken);
    CHECK(run.afterLeaving.differing == 0);
    CHECK(run.skinAgain.taken);
    CHECK(run.skinAgain.differing == 0);
  }
  panel_test::ResetStore({});
}
