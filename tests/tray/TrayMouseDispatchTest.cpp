// tests/tray/TrayMouseDispatchTest.cpp
// Each mouse message of the shell's callback reaches the handler named for
// it with the icon id and the position; any other message reaches none.
#include <doctest/doctest.h>
#include <string>
#include "tray/TrayIconManager.h"
#include "tray/TrayMouseDispatch.h"

namespace {

// Overrides the mouse handlers so that each call adds its name and arguments to one string.
// Comparing the whole string catches a wrong handler, a wrong argument and a surplus call alike.
class RecordingManager : public TrayIconManager {
 public:
  std::string calls;
  void Record(const char *name, UINT id, int x, int y) {
    calls += name;
    calls += "(" + std::to_string(id) + "," + std::to_string(x) + "," + std::to_string(y) + ")";
  }
  void OnLButtonDown(UINT id, int x, int y) override { Record("LDown", id, x, y); }
  void OnRButtonDown(UINT id, int x, int y) override { Record("RDown", id, x, y); }
  void OnMButtonDown(UINT id, int x, int y) override { Record("MDown", id, x, y); }
  void OnLButtonUp(UINT id, int x, int y) override { Record("LUp", id, x, y); }
  void OnRButtonUp(UINT id, int x, int y) override { Record("RUp", id, x, y); }
  void OnMButtonUp(UINT id, int x, int y) override { Record("MUp", id, x, y); }
  void OnLButtonDblClk(UINT id, int x, int y) override { Record("LDbl", id, x, y); }
  void OnRButtonDblClk(UINT id, int x, int y) override { Record("RDbl", id, x, y); }
  void OnMButtonDblClk(UINT id, int x, int y) override { Record("MDbl", id, x, y); }
  void OnMouseMove(UINT id, int x, int y) override { Record("Move", id, x, y); }
};

}  // namespace

TEST_CASE("each mouse message calls its own handler, with id and position") {
  struct Case {
    UINT message;
    const char *handler;
  };
  // The codes run without a gap from WM_MOUSEMOVE to WM_MBUTTONDBLCLK, with down, up and double
  // click for each button in turn.
  const Case cases[] = {
      {0x0200, "Move"}, {0x0201, "LDown"}, {0x0202, "LUp"}, {0x0203, "LDbl"}, {0x0204, "RDown"},
      {0x0205, "RUp"},  {0x0206, "RDbl"},  {0x0207, "MDown"}, {0x0208, "MUp"}, {0x0209, "MDbl"},
  };
  for (const Case &c : cases) {
    CAPTURE(c.message);
    RecordingManager manager;
    // A negative x is a real position on a monitor left of the primary one, so the sign has to
    // survive the dispatch.
    CHECK(DispatchTrayMouseMessage(manager, c.message, 7, -3, 250));
    CHECK(manager.calls == std::string(c.handler) + "(7,-3,250)");
  }
}

TEST_CASE("any other message calls no handler") {
  // 0x01FF and 0x020A lie directly outside the handled range 0x0200 to 0x0209, so a bound that is
  // off by one shows here.
  const UINT others[] = {0x0000, 0x01FF, 0x020A, 0x020B, 0x0400, WM_CONTEXTMENU, 0xFFFFFFFFu};
  for (UINT message : others) {
    CAPTURE(message);
    RecordingManager manager;
    CHECK_FALSE(DispatchTrayMouseMessage(manager, message, 1, 0, 0));
    CHECK(manager.calls.empty());
  }
}

TEST_CASE("the hidden window forwards WM_USER+1 with the cursor read when it is handled") {
  RecordingManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(window != nullptr);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  CHECK((style & WS_POPUP) != 0);
  CHECK_FALSE(IsWindowVisible(window));
  // Starts non-empty, and the call returns the length of the title, so 0 means the window has
  // none.
  char title[8] = "x";
  CHECK(GetWindowTextA(window, title, 8) == 0);

  SetCursorPos(321, 123);
  POINT cursor;
  // Read back because the system can confine the requested position to the screen. The expected
  // text uses the position that really resulted.
  GetCursorPos(&cursor);
  // `wParam` carries the icon id and `lParam` the mouse message. Sending, unlike posting, returns
  // after the handler has run, so `calls` can be checked at once.
  CHECK(SendMessageW(window, WM_USER + 1, 1, WM_RBUTTONDOWN) == 0);
  CHECK(manager.calls == "RDown(1," + std::to_string(cursor.x) + "," + std::to_string(cursor.y) + ")");
  manager.calls.clear();
  CHECK(SendMessageW(window, WM_USER + 1, 1, 0x0123) == 0);
  CHECK(manager.calls.empty());
}
