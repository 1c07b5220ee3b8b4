// tests/panel/PanelStartTest.cpp
// The real control panel starting and ending in the prefix: its window as it
// opens, the device check closing it, a click without the device or with its
// open refused, and the single-instance rule.
#include <doctest/doctest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "panel/WidgetIds.h"
#include "skin/GdiplusSession.h"
#include "PanelInput.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "ScreenReading.h"
#include "StandinClient.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/ScreenCapture.h"
#include "tests/support/UserStore.h"

using namespace panel_test;
using namespace testsupport;

namespace {

// Lets the first device check (one period after the window opened) run.
void LetDeviceCheckRun() { Sleep(DeviceCheckPeriodMs + DeviceCheckPeriodMs / 2); }

// Long enough for a window that closes at its next device check.
constexpr DWORD kClosingWait = 6 * DeviceCheckPeriodMs;

// Waits for the process to end, watching for a message box meanwhile.
bool EndsWithoutMessage(PanelProcess &process, DWORD milliseconds, bool &sawMessage) {
  // During the wait the flag is only ever raised, so a box that was seen still counts after it has
  // gone. The return value tells just whether the process ended in time.
  sawMessage = false;
  return WaitFor(
      [&] {
        if (FindMessageBox(kMessageCaption) != nullptr) sawMessage = true;
        return !process.Running();
      },
      milliseconds);
}

// The control that has the keyboard focus in the panel's thread, else the canvas.
HWND GetFocusedOrCanvas(const PanelProcess &panel) {
  GUITHREADINFO info = {};
  // GetGUIThreadInfo fails unless the size is filled in first.
  info.cbSize = sizeof info;
  // GetFocus reports only the calling thread's focus, so the panel's thread is looked up and asked
  // about by its id.
  DWORD thread = GetWindowThreadProcessId(panel.Window(), nullptr);
  if (GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr) return info.hwndFocus;
  return panel.Canvas();
}

}  // namespace

// Each row fills the store, opens a panel, compares its placement and picture, then waits past a
// device check before looking for requests and changed values.
TEST_CASE("with the device present the window opens as the template and the store say, sending and storing nothing") {
  // Has to live through all the rows, because ToggleShown decodes skin images with GDI+.
  GdiplusSession gdiplus;
  REQUIRE(standin::Plug() == L"");

  struct Case {
    const char *name;
    std::vector<std::wstring> stored;
    int boostShown, surroundShown;
    std::vector<int> levels;
  };
  // A stored band value v shows as level v - 4: 2 gives -2, 8 gives +4, 10 gives +6 and -2 gives
  // -6. Bands without a stored value show level 0, as Baud1 to Baud8 do in the last row.
  const Case cases[] = {
      {"nothing stored: both switches off, the Flat curve", {}, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"stored values 2 to 8 show as levels -2 to +4",
       {L"Enable=1", L"Surround=1", L"Baud0=2", L"Baud1=3", L"Baud2=4", L"Baud3=5", L"Baud4=6",
        L"Baud5=7", L"Baud6=8", L"Baud7=4", L"Baud8=2", L"Baud9=8"},
       1, 1, {-2, -1, 0, 1, 2, 3, 4, 0, -2, 4}},
      {"Enable 2 loads as off; Surround 2 counts as on but the toggle shows off",
       {L"Enable=2", L"Surround=2", L"Baud0=10", L"Baud9=-2"}, 0, 0, {6, 0, 0, 0, 0, 0, 0, 0, 0, -6}},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    ResetStore(c.stored);
    // Taken before the program starts, so anything it writes shows as a difference at the end of
    // the row.
    const Store before = ReadStore();
    // Emptied for each row, so the check for no requests covers this run alone.
    REQUIRE(standin::ClearLog() == L"");

    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    HWND window = panel.Window();

    wchar_t caption[128] = {};
    GetWindowTextW(window, caption, 128);
    CHECK(std::wstring(caption) == L"VocaroCPL - Control Panel For Vocaro");

    RECT outer;
    REQUIRE(GetWindowRect(window, &outer));
    CHECK(outer.right - outer.left == 640);
    CHECK(outer.bottom - outer.top == 430);
    RECT work;
    REQUIRE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // The outer size of 640 x 430 is centred in the work area, which leaves out the taskbar. In an
    // area of 1920 x 1040 at the origin, left is (1920 - 640) / 2 = 640 and top is (1040 - 430) /
    // 2 = 305.
    const int centredLeft = work.left + ((work.right - work.left) - 640) / 2;
    const int centredTop = work.top + ((work.bottom - work.top) - 430) / 2;
    // One pixel either way is allowed, since an odd remainder can be halved up or down.
    CHECK(std::abs(outer.left - centredLeft) <= 1);
    CHECK(std::abs(outer.top - centredTop) <= 1);

    // The canvas fills the client area.
    RECT client, canvas;
    REQUIRE(GetClientRect(window, &client));
    REQUIRE(GetWindowRect(panel.Canvas(), &canvas));
    POINT origin = {0, 0};
    // The canvas rectangle is in screen coordinates and the client rectangle starts at 0, 0, so
    // the client origin is mapped to the screen before the two are compared.
    ClientToScreen(window, &origin);
    CHECK(canvas.left == origin.x);
    CHECK(canvas.top == origin.y);
    CHECK(canvas.right - canvas.left == client.right);
    CHECK(canvas.bottom - canvas.top == client.bottom);
    CHECK((GetWindowLongW(panel.Canvas(), GWL_STYLE) & SS_NOTIFY) != 0);

    // Polls until the curve is on the screen, because a window can be visible before it has
    // painted. The capture for the switches is taken after this, from a painted window.
    CHECK(WaitForGraph(window, c.levels) == c.levels);
    ScreenCapture capture;
    REQUIRE(capture.Take(window));
    // ToggleShown gives -1 when neither image matches clearly, so an unreadable switch fails here
    // and doesn't pass as off.
    CHECK(ToggleShown(capture, 30, 40) == c.boostShown);
    CHECK(ToggleShown(capture, 30, 100) == c.surroundShown);

    LetDeviceCheckRun();
    CHECK(panel.Running());
    // Read after the device check has had time to run, so a request logged by that check would be
    // seen too.
    CHECK(DescribeRequests(ReadRequests()) == L"");
    CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
    // The described store can't tell a missing key from an empty one, as both read (none)
    // throughout, so the key itself is looked for.
    if (c.stored.empty()) CHECK_FALSE(StoreKeyExists());

    REQUIRE(panel.Close());
  }
}

TEST_CASE("the close box, Esc and Enter end the program, storing and sending nothing") {
  REQUIRE(standin::Plug() == L"");
  struct Case {
    const char *name;
    UINT message;
    WPARAM key;
  };
  const Case cases[] = {
      {"the close box", WM_CLOSE, 0},
      {"Esc", WM_KEYDOWN, VK_ESCAPE},
      {"Enter", WM_KEYDOWN, VK_RETURN},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    // These values differ from what an empty store shows, so a program that wrote its defaults on
    // closing would be noticed.
    ResetStore({L"Enable=1", L"Surround=1", L"Baud2=7"});
    const Store before = ReadStore();
    REQUIRE(standin::ClearLog() == L"");
    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    // Keys go to the control with the focus; the dialog's loop turns Esc
    // and Enter into IDCANCEL and IDOK.
    HWND target = c.message == WM_CLOSE ? panel.Window() : GetFocusedOrCanvas(panel);
    // Posted rather than sent, so that a key passes through the dialog's message loop, where Esc
    // and Enter are translated; a sent key would go straight to the control.
    PostMessageW(target, c.message, c.key, 0);
    CHECK(panel.WaitForExit(5000));
    CHECK(DescribeRequests(ReadRequests()) == L"");
    CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
  }
}

TEST_CASE("without the device at start the window opens and closes by itself, without a message") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({L"Enable=1", L"Surround=0", L"Baud4=6"});
  const Store before = ReadStore();
  REQUIRE(standin::Unplug() == L"");

  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  const DWORD opened = GetTickCount();
  bool sawMessage = false;
  CHECK(EndsWithoutMessage(panel, kClosingWait, sawMessage));
  MESSAGE("the window closed " << (GetTickCount() - opened) << " ms after it was found");
  CHECK_FALSE(sawMessage);
  CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
  REQUIRE(standin::Plug() == L"");
}

TEST_CASE("unplugging the device while the window is open closes it, without a message and storing nothing") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({L"Enable=0", L"Surround=1"});
  const Store before = ReadStore();

  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  LetDeviceCheckRun();
  REQUIRE(panel.Running());  // checks with the device present keep it open

  REQUIRE(standin::Unplug() == L"");
  const DWORD unplugged = GetTickCount();
  bool sawMessage = false;
  CHECK(EndsWithoutMessage(panel, kClosingWait, sawMessage));
  MESSAGE("the window closed " << (GetTickCount() - unplugged) << " ms after the unplug");
  CHECK_FALSE(sawMessage);
  CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
  REQUIRE(standin::Plug() == L"");
}

TEST_CASE("a click while the device cannot be opened shows the failure message, then the program ends; nothing is stored") {
  struct Case {
    const char *name;
    Point (*where)();
    int preset;
    // The device stays there and only the click's open is refused: no device
    // check can end the program, the failure alone must.
    bool deviceStays;
  };
  const Case cases[] = {
      {"the Boost Volume switch", BoostTogglePoint, -1, false},
      {"the Virtual 3D switch", SurroundTogglePoint, -1, false},
      {"a preset", nullptr, 2, false},
      {"the graph", GraphPoint, -1, false},
      {"the Boost Volume switch, the device there but its open refused", BoostTogglePoint, -1, true},
  };
  for (const Case &c : cases) {
    const std::string name = c.name;
    CAPTURE(name);
    REQUIRE(standin::Plug() == L"");
    ResetStore({L"Enable=1", L"Surround=0", L"Baud0=5"});
    const Store before = ReadStore();
    // Absent from the start: the click is posted as soon as the window is
    // there, and so handled before the first device check a second later.
    if (!c.deviceStays) REQUIRE(standin::Unplug() == L"");

    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    std::unique_ptr<standin::RefusedOpens> refused;
    DWORD refusedAt = 0;
    if (c.deviceStays) {
      REQUIRE(standin::ClearLog() == L"");
      // Right after a device check: the next one is a second away.
      REQUIRE(WaitForAnotherOpen(3000));
      refused.reset(new standin::RefusedOpens);
      REQUIRE(refused->Error() == L"");
      refusedAt = GetTickCount();
    }
    const Point at = c.where ? c.where() : PresetPoint(c.preset);
    Click(panel.Canvas(), at.x, at.y);

    HWND box = nullptr;
    REQUIRE(WaitFor([&] { return (box = FindMessageBox(kMessageCaption)) != nullptr; }, 5000));
    if (refused) {
      refused.reset();
      REQUIRE(WaitFor(standin::DevicePresent, 500));
      MESSAGE("opens refused for " << (GetTickCount() - refusedAt) << " ms");
    }
    CHECK(MessageBoxText(box) ==
          L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(-1)");
    CHECK(GetWindow(box, GW_OWNER) == panel.Window());
    CHECK(GetDlgItem(box, IDOK) != nullptr);
    CHECK(GetDlgItem(box, IDCANCEL) == nullptr);
    CHECK(panel.Running());  // the program waits for the user

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    CHECK(panel.WaitForExit(5000));
    CHECK(FindMessageBox(kMessageCaption) == nullptr);
    CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
    if (c.deviceStays) CHECK(DescribeRequests(ReadRequests()) == L"");
  }
  REQUIRE(standin::Plug() == L"");
}

TEST_CASE("a second control panel ends at once without a window; after the first has ended a new one starts") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({L"Enable=1", L"Surround=1"});
  const Store before = ReadStore();

  PanelProcess first;
  REQUIRE(first.Start());
  REQUIRE(first.WaitForWindow());
  // Cleared once the first panel is up, so the log read later starts just before the second one.
  REQUIRE(standin::ClearLog() == L"");

  PanelProcess second;
  REQUIRE(second.Start());
  bool secondShowedWindow = false;
  CHECK(WaitFor(
      [&] {
        // FindDialogOf matches hidden dialogs too, so a window that was created but not shown also
        // counts.
        if (FindDialogOf(second.Id()) != nullptr) secondShowedWindow = true;
        return !second.Running();
      },
      5000));
  CHECK_FALSE(secondShowedWindow);
  CHECK(second.ExitCode() == 0);
  CHECK(FindMessageBox(kMessageCaption) == nullptr);

  // The first goes on undisturbed; the second sent and stored nothing.
  CHECK(first.Running());
  // The same handle as before shows that the first panel still has its own window and not a new
  // one.
  CHECK(FindDialogOf(first.Id()) == first.Window());
  CHECK(DescribeRequests(ReadRequests()) == L"");
  CHECK(DescribeStore(ReadStore()) == DescribeStore(before));

  // The first has to be gone before the third starts, or the third would be turned away like the
  // second.
  REQUIRE(first.Close());
  PanelProcess third;
  REQUIRE(third.Start());
  CHECK(third.WaitForWindow());
  CHECK(third.Close());
}
