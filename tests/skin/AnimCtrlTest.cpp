// tests/skin/AnimCtrlTest.cpp
// The canvas on a real static control: ticks and invalidation, the paint
// cycle, mouse routing and the hand cursor.
#include <doctest/doctest.h>
#include <initializer_list>
#include <string>
#include <vector>
#include "skin/CAnimCtrl.h"
#include "skin/CAnimToggle.h"
#include "tests/skin/SkinTestSupport.h"
#include "tests/support/MessagePump.h"

using testsupport::PumpPending;
using testsupport::PumpUntil;

namespace {

// A widget that answers ticks with a fixed value and counts ticks and paints.
class CountingItem : public CAnimItem {
 public:
  explicit CountingItem(int32_t answer, uint32_t argb = 0)
      : CAnimItem(1, nullptr, nullptr), answer(answer), argb_(argb) {}
  int32_t Tick() override {
    ++ticks;
    return answer;
  }
  void Paint(Gdiplus::GpGraphics *graphics) override {
    ++paints;
    if (argb_ == 0) return;
    GpSolidFillOwner brush;
    if (gp::GdipCreateSolidFill(argb_, brush.Receive()) == Gdiplus::Ok)
      gp::GdipFillRectangleI(graphics, brush.Get(), 0, 0, 10, 10);
  }
  int32_t answer;
  int32_t ticks = 0;
  int32_t paints = 0;

 private:
  uint32_t argb_;
};

// A visible top-level static control with the notify style, like the dialog's control 1000.
class StaticWindow {
 public:
  StaticWindow() {
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 0,
                            0, 200, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~StaticWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  }
  StaticWindow(const StaticWindow &) = delete;
  StaticWindow &operator=(const StaticWindow &) = delete;
  HWND Handle() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

bool HasUpdateRegion(HWND hwnd) { return GetUpdateRect(hwnd, nullptr, FALSE) != FALSE; }

}  // namespace

TEST_CASE("the canvas declares its run-time class") {
  CAnimCtrl canvas;
  CHECK(std::string(canvas.ClassRecord().name) == "CAnimCtrl");
  CHECK(canvas.IsKindOf(framework::SubclassedControl::runtimeClass));
  CHECK(canvas.IsKindOf(CAnimCtrl::runtimeClass));
}

TEST_CASE("a tick repaints once when widgets ask, not at all when none does") {
  GdiplusScope gdiplus;
  StaticWindow window;
  REQUIRE(window.Handle() != nullptr);
  CAnimCtrl canvas;
  REQUIRE(canvas.Attach(window.Handle()));
  CountingItem quiet(0), first(1), second(1);
  canvas.AddItem(&quiet);
  canvas.AddItem(&first);
  canvas.AddItem(&second);
  UpdateWindow(window.Handle());
  PumpPending();
  REQUIRE_FALSE(HasUpdateRegion(window.Handle()));

  first.answer = 0;
  second.answer = 0;
  quiet.paints = 0;
  first.paints = 0;
  SendMessageW(window.Handle(), WM_TIMER, CAnimCtrl::kAnimationTimer, 0);
  CHECK(quiet.ticks == 1);
  CHECK(first.ticks == 1);
  CHECK(second.ticks == 1);
  CHECK_FALSE(HasUpdateRegion(window.Handle()));
  PumpPending();
  CHECK(quiet.paints == 0);

  first.answer = 1;
  second.answer = 1;
  SendMessageW(window.Handle(), WM_TIMER, CAnimCtrl::kAnimationTimer, 0);
  CHECK(second.ticks == 2);  // ticked after the first asked
  CHECK(HasUpdateRegion(window.Handle()));
  PumpPending();
  CHECK(quiet.paints == 1);  // one invalidation, one paint cycle
  CHECK(first.paints == 1);
  CHECK_FALSE(HasUpdateRegion(window.Handle()));

  // The tick re-armed timer 290: the next ticks come by themselves.
  first.answer = 0;
  second.answer = 0;
  CHECK(PumpUntil([&] { return quiet.ticks >= 4; }, 2000));
  KillTimer(window.Handle(), CAnimCtrl::kAnimationTimer);

  // Other timer ids get only the default processing.
  int32_t ticks = quiet.ticks;
  SendMessageW(window.Handle(), WM_TIMER, 291, 0);
  SendMessageW(window.Handle(), WM_TIMER, 28817, 0);
  CHECK(quiet.ticks == ticks);
  canvas.Detach();
}

TEST_CASE("StartAnimation runs the tick every 200 ms") {
  GdiplusScope gdiplus;
  StaticWindow window;
  CAnimCtrl canvas;
  REQUIRE(canvas.Attach(window.Handle()));
  CountingItem item(0);
  canvas.AddItem(&item);
  CHECK(canvas.StartAnimation());
  CHECK(PumpUntil([&] { return item.ticks >= 2; }, 2000));
  KillTimer(window.Handle(), CAnimCtrl::kAnimationTimer);
  canvas.Detach();
}

TEST_CASE("a paint draws the whole frame: white, then the widgets") {
  GdiplusScope gdiplus;
  StaticWindow window;
  CAnimCtrl canvas;
  REQUIRE(canvas.Attach(window.Handle()));
  CountingItem red(0, 0xFFFF0000);
  canvas.AddItem(&red);
  InvalidateRect(window.Handle(), nullptr, FALSE);
  UpdateWindow(window.Handle());
  CHECK(red.paints >= 1);
  // Read the screen where the window is (Wine cannot read another DC of the window).
  HDC screen = GetDC(nullptr);
  REQUIRE(screen != nullptr);
  bool drawn = PumpUntil(
      [&] {
        return GetPixel(screen, 5, 5) == RGB(255, 0, 0) &&
               GetPixel(screen, 150, 100) == RGB(255, 255, 255);
      },
      2000);
  ReleaseDC(nullptr, screen);
  CHECK(drawn);
  canvas.Detach();
}

TEST_CASE("mouse input reaches the hot spots; a hover answered with 2 shows the hand") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  StaticWindow window;
  CAnimCtrl canvas;
  REQUIRE(canvas.Attach(window.Handle()));
  std::vector<uint32_t> codes;
  CAnimToggle toggle(4099, [](uint32_t code, CAnimItem *, void *context) {
    static_cast<std::vector<uint32_t> *>(context)->push_back(code);
  }, &codes);
  toggle.Place(10, 10);
  canvas.AddItem(&toggle);
  CHECK(canvas.HitList().Count() == 1);

  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  SetCursor(arrow);
  SendMessageW(window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(180, 100));  // no hot spot
  CHECK(GetCursor() == arrow);
  SendMessageW(window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  CHECK(GetCursor() == hand);

  SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  CHECK(toggle.GetState() == 1);
  SendMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));  // like a press, taken by nobody
  CHECK(toggle.GetState() == 1);
  SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 20));  // right edge
  CHECK(toggle.GetState() == 1);
  REQUIRE(codes.size() == 1);
  CHECK(codes[0] == AN_TOGGLED);

  // A fast double click: the second press comes as a double click and is a press too.
  SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  SendMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  CHECK(toggle.GetState() == 0);
  SendMessageW(window.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 20));
  SendMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  CHECK(toggle.GetState() == 1);
  CHECK(codes.size() == 3);
  SendMessageW(window.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(180, 100));  // no hot spot
  CHECK(toggle.GetState() == 1);
  CHECK(codes.size() == 3);
  canvas.Detach();
}

namespace {

// A widget whose hot spot holds presses and answers held moves with a
// repaint for every `redrawEvery`-th one; it paints its move count's colour.
class HoldingItem : public CAnimItem {
 public:
  HoldingItem() : CAnimItem(2, nullptr, nullptr) {
    spot_.left = 10;
    spot_.top = 10;
    spot_.right = 60;
    spot_.bottom = 60;
    spot_.mask = 0xFFFFFFFF;
    spot_.proc = &Proc;
    spot_.user = this;
  }
  void Attach(CAnimHitList *hits) override { hits->Add(&spot_); }
  void Paint(Gdiplus::GpGraphics *graphics) override {
    ++paints;
    GpSolidFillOwner brush;
    if (gp::GdipCreateSolidFill(moves % 2 ? 0xFF0000FF : 0xFFFF0000, brush.Receive()) ==
        Gdiplus::Ok)
      gp::GdipFillRectangleI(graphics, brush.Get(), 10, 10, 50, 50);
  }
  std::vector<uint32_t> events;
  int32_t moves = 0;
  int32_t paints = 0;

 private:
  static int32_t Proc(uint32_t event, void *user, int32_t, int32_t) {
    HoldingItem *self = static_cast<HoldingItem *>(user);
    self->events.push_back(event);
    if (event == HS_DOWN) return HS_RESULT_HOLD;
    if (event == HS_MOVE) return ++self->moves % 2 ? HS_RESULT_HAND | HS_RESULT_REDRAW : HS_RESULT_HAND;
    return event == HS_UP ? 1 : 0;
  }
  AnimHotSpot spot_;
};

}  // namespace

TEST_CASE("a held press captures the pointer; a held move that asks paints at once") {
  GdiplusScope gdiplus;
  SkinImagesScope images;
  StaticWindow window;
  CAnimCtrl canvas;
  REQUIRE(canvas.Attach(window.Handle()));
  HoldingItem item;
  canvas.AddItem(&item);
  PumpPending();
  UpdateWindow(window.Handle());

  SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  CHECK(GetCapture() == window.Handle());
  // Outside the hot spot and outside the window: still the holder's.
  const int32_t before = item.paints;
  SendMessageW(window.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 100));
  // Painted before the move's handling returned, with nothing left to paint.
  CHECK(item.paints == before + 1);
  CHECK_FALSE(HasUpdateRegion(window.Handle()));
  CHECK(GetCursor() == LoadCursorW(nullptr, IDC_HAND));
  SendMessageW(window.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-30, 400));
  CHECK(item.paints == before + 1);  // this move asked for no paint
  SendMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(-30, 400));
  CHECK(GetCapture() != window.Handle());
  CHECK(item.events == std::vector<uint32_t>{HS_DOWN, HS_MOVE, HS_MOVE, HS_UP});

  // The capture taken away in the middle of a hold ends it as a release.
  item.events.clear();
  SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  SendMessageW(window.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 25));
  ReleaseCapture();
  CHECK(item.events == std::vector<uint32_t>{HS_DOWN, HS_MOVE, HS_UP});
  CHECK_FALSE(canvas.HitList().Holding());
  canvas.Detach();
}
