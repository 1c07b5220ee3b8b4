// tests/tray/HeldMessagesTest.cpp
// What the tray holds while the control panel runs: one command of each id,
// in the place of the first of its id with the content of the last; none of
// the icon's callbacks and no timer message; everything else as it came.
// Released, they are posted in that order.
#include <doctest/doctest.h>
#include <vector>
#include "tests/support/MessagePump.h"
#include "resources/tray/TrayResourceIds.h"
#include "tray/HeldMessages.h"
#include "tray/TrayIconWindow.h"

namespace {

// Two stand-in windows of the tray's thread: the icon's and the dialog's.
HWND const kIcon = reinterpret_cast<HWND>(0x10);
// The table test compares these handles as values and never calls Release, so they need not name
// real windows.
HWND const kDialog = reinterpret_cast<HWND>(0x20);

// The mouse message travels in lParam, so moves and clicks on the icon differ only there.
MSG Callback(LPARAM mouseMessage) { return MSG{kIcon, WM_TRAY_NOTIFY, 1, mouseMessage, 0, {0, 0}}; }
// The id is the low word of wParam. `control` goes to lParam and marks one command among several
// of the same id, so that Same can tell which one was kept.
MSG Command(WORD id, LPARAM control = 0) {
  return MSG{kDialog, WM_COMMAND, MAKEWPARAM(id, 0), control, 0, {0, 0}};
}
MSG Other(HWND window, UINT message, WPARAM wParam = 0) {
  return MSG{window, message, wParam, 0, 0, {0, 0}};
}

// Leaves out time and pt: the system stamps those on posting, and the tables hold zeros there.
bool Same(const MSG &a, const MSG &b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
         a.lParam == b.lParam;
}

struct Case {
  const char *what;
  std::vector<MSG> came;
  std::vector<MSG> held;
};

}  // namespace

TEST_CASE("held commands are one of each id, in the order they came; the icon's callbacks are dropped") {
  // In the third row the second ID_CONTROL_PANEL adds no entry: it replaces the content of the
  // first, so two messages stay held and position 0 has lParam 7.
  const Case cases[] = {
      {"pointer moves are dropped", {Callback(WM_MOUSEMOVE), Callback(WM_MOUSEMOVE)}, {}},
      {"clicks on the icon are dropped",
       {Callback(WM_MOUSEMOVE), Callback(WM_RBUTTONDOWN), Callback(WM_RBUTTONUP),
        Callback(WM_LBUTTONDOWN), Callback(WM_LBUTTONDBLCLK)},
       {}},
      {"a command of one id twice: once, in the first one's place, as the last came",
       {Command(ID_CONTROL_PANEL), Command(ID_ENABLE_BOOST), Command(ID_CONTROL_PANEL, 7)},
       {Command(ID_CONTROL_PANEL, 7), Command(ID_ENABLE_BOOST)}},
      {"commands of different ids keep their order, with clicks among them dropped",
       {Command(ID_ENABLE_BOOST), Callback(WM_RBUTTONDOWN), Command(ID_ENABLE_SURROUND),
        Callback(WM_LBUTTONDOWN)},
       {Command(ID_ENABLE_BOOST), Command(ID_ENABLE_SURROUND)}},
      {"timer messages are dropped, anything else is kept as it came",
       {Other(kDialog, WM_TIMER, 2051), Other(kDialog, WM_USER + 5), Other(kDialog, WM_USER + 5),
        Other(kIcon, WM_NULL)},
       {Other(kDialog, WM_USER + 5), Other(kDialog, WM_USER + 5), Other(kIcon, WM_NULL)}},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    HeldMessages held;
    for (const MSG &message : c.came) held.Hold(message);
    // Stops the test on a wrong count, before the loop could index past the end of the held
    // messages.
    REQUIRE(held.Held().size() == c.held.size());
    for (size_t i = 0; i < c.held.size(); ++i) CHECK(Same(held.Held()[i], c.held[i]));
  }
}

namespace {

// One list for both windows, so the order between them shows as well.
std::vector<MSG> g_handled;

// Everything but the two recorded messages must go to DefWindowProcW. Answering 0 to WM_NCCREATE,
// for one, would make CreateWindowExW fail.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NULL || message == WM_COMMAND) {
    g_handled.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST_CASE("released, what is held is posted to its windows in order, and nothing stays held") {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = RecordingProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"HeldMessagesRecorder";
  RegisterClassW(&windowClass);
  HWND icon = CreateWindowExW(0, L"HeldMessagesRecorder", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  HWND dialog = CreateWindowExW(0, L"HeldMessagesRecorder", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  REQUIRE(icon != nullptr);
  REQUIRE(dialog != nullptr);
  // Drops whatever was recorded while the windows were being made, so the count below is of
  // released messages only.
  g_handled.clear();

  HeldMessages held;
  // The windows alternate (dialog, icon, dialog), so a release grouped by window would show as a
  // wrong order. Nothing here is dropped or merged, so `came` is also the expected result.
  const std::vector<MSG> came = {MSG{dialog, WM_COMMAND, ID_CONTROL_PANEL, 0, 0, {0, 0}},
                                 MSG{icon, WM_NULL, 0, 0, 0, {0, 0}},
                                 MSG{dialog, WM_COMMAND, ID_ENABLE_BOOST, 0, 0, {0, 0}}};
  for (const MSG &message : came) held.Hold(message);
  held.Release();
  // Checked before any message is dispatched: posting alone must empty the list.
  CHECK(held.Held().empty());
  // Posted messages reach RecordingProc only when this thread dispatches them. If the wait runs
  // out, the REQUIRE on the size fails.
  testsupport::PumpUntil([] { return g_handled.size() >= 3; }, 2000);
  REQUIRE(g_handled.size() == came.size());
  for (size_t i = 0; i < came.size(); ++i) CHECK(Same(g_handled[i], came[i]));
  DestroyWindow(icon);
  DestroyWindow(dialog);
}
