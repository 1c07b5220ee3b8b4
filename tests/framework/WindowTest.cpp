// tests/framework/WindowTest.cpp
// Windows of the framework's own class: timers by id, messages of one's own,
// the default procedure, invalidation without erasing, one owner per window.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "framework/PaintDc.h"
#include "framework/Window.h"
#include "tests/support/MessagePump.h"

namespace {

// Drives real windows through a subclass whose overrides write down what reached them, so a test
// can act on the window and then compare the recorded fields. A sent message has done its work
// when Send returns, while timer ticks and paints come through the message queue, so those tests
// wait in PumpUntil for a condition on the fields. What an override returns decides whether the
// default handling follows; takeClose lets a test switch that for WM_CLOSE.
class RecordingWindow : public framework::Window {
 public:
  std::vector<UINT_PTR> ticks;
  UINT_PTR stopOnTick = 0;  // a timer that stops itself at its tick
  int closes = 0;
  bool takeClose = false;
  int paints = 0;
  // Starts as TRUE, so a FALSE seen later must have come from a paint.
  BOOL lastErase = TRUE;
  WPARAM ownWParam = 0;
  LPARAM ownLParam = 0;

  // A plain WS_POPUP has no border or caption, so the client area is the full 120 x 80. Without
  // WS_VISIBLE the window starts hidden.
  bool Open(DWORD style = WS_POPUP) {
    return Create(0, L"framework test window", style, 10, 10, 120, 80, nullptr, nullptr);
  }

 protected:
  bool OnTimer(UINT_PTR id) override {
    ticks.push_back(id);
    // The tick is recorded before the timer is stopped, so a timer that stops itself still counts
    // once.
    if (id == stopOnTick) KillTimer(id);
    return false;
  }
  bool OnClose() override {
    ++closes;
    return takeClose;
  }
  bool OnPaint() override {
    framework::PaintDc dc(Handle());
    ++paints;
    lastErase = dc.Info().fErase;
    return true;
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override {
    if (message == WM_APP + 1) {
      ownWParam = wParam;
      ownLParam = lParam;
      result = 77;
      return true;
    }
    return Window::OnMessage(message, wParam, lParam, result);
  }
};

size_t Count(const std::vector<UINT_PTR> &ticks, UINT_PTR id) {
  size_t n = 0;
  for (UINT_PTR t : ticks) n += t == id ? 1 : 0;
  return n;
}

}  // namespace

TEST_CASE("a timer's ticks reach OnTimer with its id; a stopped timer sends none") {
  RecordingWindow window;
  REQUIRE(window.Open());
  window.stopOnTick = 2052;
  REQUIRE(window.SetTimer(2051, 10));
  // Windows raises a period of 0 to its minimum of 10 ms, so this timer would tick on if it did
  // not stop itself.
  REQUIRE(window.SetTimer(2052, 0));   // once: it stops itself at its first tick
  REQUIRE(window.SetTimer(290, 10));
  REQUIRE(window.KillTimer(290));      // stopped before it ever ticked
  REQUIRE(testsupport::PumpUntil([&] { return Count(window.ticks, 2051) >= 3; }));
  CHECK(Count(window.ticks, 2052) == 1);
  CHECK(Count(window.ticks, 290) == 0);

  REQUIRE(window.KillTimer(2051));
  const size_t before = window.ticks.size();
  // The condition never holds, so this pumps until the limit runs out and its result is not
  // checked.
  testsupport::PumpUntil([] { return false; }, 150);  // several periods of the stopped timer
  CHECK(window.ticks.size() == before);
}

TEST_CASE("a message of one's own reaches OnMessage; the rest reach the default procedure") {
  RecordingWindow window;
  REQUIRE(window.Open());
  CHECK(window.Send(WM_APP + 1, 5, 6) == 77);
  CHECK(window.ownWParam == 5);
  CHECK(window.ownLParam == 6);

  // WM_SETTEXT and WM_GETTEXT are DefWindowProcW's.
  REQUIRE(window.SetText(L"renamed"));
  wchar_t text[32] = {};
  CHECK(GetWindowTextW(window.Handle(), text, 32) == 7);
  CHECK(std::wstring(text) == L"renamed");

  RECT client = window.ClientRect();
  CHECK(client.right == 120);
  CHECK(client.bottom == 80);
  // SWP_NOMOVE makes the position 0, 0 ignored and SWP_NOZORDER the null window; only the size 50
  // x 40 takes effect.
  CHECK(window.SetWindowPos(nullptr, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER));
  REQUIRE(window.GetClientRect(client));
  CHECK(client.right == 50);
  CHECK(client.bottom == 40);
}

TEST_CASE("WM_CLOSE: taken by OnClose the window stays, else the default destroys it") {
  RecordingWindow window;
  REQUIRE(window.Open());
  window.takeClose = true;
  window.Send(WM_CLOSE, 0, 0);
  CHECK(window.closes == 1);
  REQUIRE(window.Handle() != nullptr);
  window.takeClose = false;
  window.Send(WM_CLOSE, 0, 0);
  CHECK(window.closes == 2);
  CHECK(window.Handle() == nullptr);
}

TEST_CASE("Invalidate repaints without erasing") {
  RecordingWindow window;
  // The window must be visible, since a hidden one gets no WM_PAINT.
  REQUIRE(window.Open(WS_POPUP | WS_VISIBLE));
  REQUIRE(testsupport::PumpUntil([&] { return window.paints >= 1; }));
  const int first = window.paints;
  REQUIRE(window.Invalidate());
  REQUIRE(testsupport::PumpUntil([&] { return window.paints > first; }));
  CHECK(window.lastErase == FALSE);
}

TEST_CASE("show, hide and the icons of a window") {
  RecordingWindow window;
  REQUIRE(window.Open());
  CHECK_FALSE(window.IsVisible());
  window.Show(SW_SHOWNOACTIVATE);
  CHECK(window.IsVisible());
  CHECK(window.Hide());  // it was visible
  CHECK_FALSE(window.IsVisible());
  // Enable has to answer true in both directions, unlike EnableWindow, whose result tells whether
  // the window was disabled before.
  REQUIRE(window.Enable(false));
  CHECK_FALSE(IsWindowEnabled(window.Handle()));
  REQUIRE(window.Enable(true));
  CHECK(IsWindowEnabled(window.Handle()));

  HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
  CHECK(window.SetIcon(icon, true) == nullptr);
  CHECK(window.SetIcon(icon, false) == nullptr);
  CHECK(reinterpret_cast<HICON>(window.Send(WM_GETICON, ICON_BIG, 0)) == icon);
  CHECK(window.SetIcon(nullptr, true) == icon);
}

TEST_CASE("a created window has one owner") {
  HWND hwnd = nullptr;
  {
    RecordingWindow window;
    REQUIRE(window.Open());
    hwnd = window.Handle();
    CHECK_FALSE(window.Open());  // one window per object
    CHECK(window.Handle() == hwnd);
  }
  CHECK_FALSE(IsWindow(hwnd));  // destroyed with its object

  RecordingWindow window;
  REQUIRE(window.Open());
  hwnd = window.Handle();
  DestroyWindow(hwnd);  // destroyed from outside: the object lets go
  CHECK(window.Handle() == nullptr);
  // Win32's own SetTimer accepts a null window and makes a timer without one, so false here shows
  // that the object refuses by itself.
  CHECK_FALSE(window.SetTimer(1, 10));
  REQUIRE(window.Open());  // and can make a new one
  window.Destroy();
  CHECK(window.Handle() == nullptr);
}
