// tests/framework/SubclassedControlTest.cpp
// A control bound to an object: its handlers see timer, paint and mouse
// messages (client coordinates), and everything else, and everything a handler
// passes on, reaches the control's own procedure.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "FrameworkTestIds.h"
#include "ScriptedDialog.h"
#include "framework/PaintDc.h"
#include "framework/SubclassedControl.h"
#include "framework/Window.h"
#include "tests/support/MessagePump.h"

namespace {

// The "own procedure" of a control class of the test: it records what reaches it.
struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// Shared by all recorder windows and kept between test cases, so tests clear it just before the
// message they want to observe.
std::vector<Received> g_received;

// From WM_APP upwards the answer is derived from the message number, for example 1003 for WM_APP +
// 3. DefWindowProcW would answer 0, so such a result shows that this procedure was really called.
LRESULT CALLBACK RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  g_received.push_back({message, wParam, lParam});
  if (message >= WM_APP) return 1000 + (message - WM_APP);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool Reached(UINT message) {
  for (const Received &r : g_received) {
    if (r.message == message) return true;
  }
  return false;
}

const wchar_t kRecorderClass[] = L"FrameworkTestRecorder";

HWND MakeRecorder(HWND parent) {
  // A window class can be registered only once per process under the same name, and several tests
  // create recorders. The flag stays false after a failure, so the next call tries again.
  static bool registered = false;
  if (!registered) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = RecorderProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kRecorderClass;
    registered = RegisterClassW(&windowClass) != 0;
  }
  // For a child window the menu argument holds the control id, hence the cast of IDC_CANVAS. The
  // window belongs to the parent and is destroyed with it.
  return CreateWindowExW(0, kRecorderClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 60, parent,
                         reinterpret_cast<HMENU>(IDC_CANVAS), GetModuleHandleW(nullptr), nullptr);
}

class Parent : public framework::Window {
 public:
  bool Open() { return Create(0, L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, nullptr, nullptr); }
};

struct Event {
  UINT message;
  int x, y;
};

class Canvas : public framework::SubclassedControl {
 public:
  std::vector<Event> events;
  std::vector<UINT_PTR> ticks;
  int paints = 0;
  UINT cursorHit = 0, cursorMessage = 0;
  // The handlers for timer, mouse and cursor messages return this flag: true stops the message
  // there, false passes it on to the control's own procedure. A test can thus switch between both
  // outcomes on one object.
  bool take = false;  // whether mouse and timer handlers take their message

  static const framework::RuntimeClass runtimeClass;
  // Overridden so that a Canvas reports its own record through a base reference; IsKindOf is
  // checked on that basis further down.
  const framework::RuntimeClass &ClassRecord() const override { return runtimeClass; }

 protected:
  bool OnTimer(UINT_PTR id) override {
    ticks.push_back(id);
    // Stops the timer at its first tick, so one SetTimer call does not keep adding ticks while
    // messages are pumped.
    KillTimer(id);
    return take;
  }
  bool OnPaint() override {
    // Nothing is drawn, but the paint is still carried out through a PaintDc. A valid handle makes
    // the handler return true, which keeps WM_PAINT from the own procedure whatever take says.
    framework::PaintDc dc(Handle());
    ++paints;
    return dc.Handle() != nullptr;
  }
  bool OnMouseMove(UINT, int x, int y) override {
    events.push_back({WM_MOUSEMOVE, x, y});
    return take;
  }
  bool OnLButtonDown(UINT, int x, int y) override {
    events.push_back({WM_LBUTTONDOWN, x, y});
    return take;
  }
  bool OnLButtonUp(UINT, int x, int y) override {
    events.push_back({WM_LBUTTONUP, x, y});
    return take;
  }
  bool OnLButtonDblClk(UINT, int x, int y) override {
    events.push_back({WM_LBUTTONDBLCLK, x, y});
    return take;
  }
  bool OnSetCursor(HWND, UINT hitTest, UINT mouseMessage) override {
    cursorHit = hitTest;
    cursorMessage = mouseMessage;
    return take;
  }
};

const framework::RuntimeClass Canvas::runtimeClass = {"CAnimCtrl",
                                                      &framework::SubclassedControl::runtimeClass};

}  // namespace

TEST_CASE("mouse messages reach the handlers in client coordinates, then the own procedure") {
  struct Case {
    UINT message;
    int x, y;
    bool take;
  } cases[] = {
      {WM_MOUSEMOVE, 12, 34, false},  {WM_MOUSEMOVE, -3, -4, false},
      {WM_LBUTTONDOWN, 99, 59, false}, {WM_LBUTTONUP, 0, 0, false},
      {WM_LBUTTONDBLCLK, 41, 42, false},
      {WM_MOUSEMOVE, 5, 6, true},     {WM_LBUTTONDOWN, 7, 8, true},
      {WM_LBUTTONUP, 9, 10, true},    {WM_LBUTTONDBLCLK, 11, 12, true},
  };
  Parent parent;
  REQUIRE(parent.Open());
  HWND control = MakeRecorder(parent.Handle());
  REQUIRE(control != nullptr);
  Canvas canvas;
  REQUIRE(canvas.Attach(control));
  for (const Case &c : cases) {
    CAPTURE(c.message);
    CAPTURE(c.x);
    canvas.events.clear();
    canvas.take = c.take;
    g_received.clear();
    // MAKELPARAM packs the coordinates into two 16-bit words, so -3 travels as 0xFFFD and must be
    // sign-extended to arrive as -3 and not 65533. The send returns after the handlers have run,
    // so the results can be checked at once.
    SendMessageW(control, c.message, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    REQUIRE(canvas.events.size() == 1);
    CHECK(canvas.events[0].message == c.message);
    CHECK(canvas.events[0].x == c.x);
    CHECK(canvas.events[0].y == c.y);
    // With take false the recorder must have seen the message, with take true it must not have.
    CHECK(Reached(c.message) == !c.take);  // passed on unless taken
  }
}

TEST_CASE("other messages reach the own procedure unchanged, with its result") {
  Parent parent;
  REQUIRE(parent.Open());
  HWND control = MakeRecorder(parent.Handle());
  Canvas canvas;
  REQUIRE(canvas.Attach(control));
  g_received.clear();
  // The handlers have no interest in this message, so the recorder's 1000 + 3 has to come back
  // through the binding unaltered. The size check below also rules out a double delivery.
  CHECK(SendMessageW(control, WM_APP + 3, 11, 22) == 1003);
  REQUIRE(g_received.size() == 1);
  CHECK(g_received[0].message == WM_APP + 3);
  CHECK(g_received[0].wParam == 11);
  CHECK(g_received[0].lParam == 22);

  // Set cursor: the handler sees it; passed on, the own procedure answers.
  canvas.take = false;
  g_received.clear();
  SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  CHECK(canvas.cursorHit == HTCLIENT);
  CHECK(canvas.cursorMessage == WM_MOUSEMOVE);
  CHECK(Reached(WM_SETCURSOR));
  canvas.take = true;
  g_received.clear();
  // Once the handler takes the message, the sender gets TRUE from the binding itself, since the
  // own procedure is not called.
  CHECK(SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) == TRUE);
  CHECK_FALSE(Reached(WM_SETCURSOR));
}

TEST_CASE("a bound control's paint and timer messages reach its handlers") {
  Parent parent;
  REQUIRE(parent.Open());
  HWND control = MakeRecorder(parent.Handle());
  Canvas canvas;
  REQUIRE(canvas.Attach(control));
  // Creating the visible windows may leave paints waiting. They are worked off and the counter
  // reset, so that the paint awaited below is the one Invalidate asked for.
  testsupport::PumpPending();
  canvas.paints = 0;
  g_received.clear();
  REQUIRE(canvas.Invalidate());
  REQUIRE(testsupport::PumpUntil([&] { return canvas.paints >= 1; }));
  CHECK_FALSE(Reached(WM_PAINT));  // taken by the handler

  canvas.take = false;
  REQUIRE(canvas.SetTimer(290, 10));
  // WM_TIMER arrives through the message queue, so the tick cannot be seen until messages are
  // pumped.
  REQUIRE(testsupport::PumpUntil([&] { return !canvas.ticks.empty(); }));
  CHECK(canvas.ticks[0] == 290);
  CHECK(Reached(WM_TIMER));  // then the default processing
}

TEST_CASE("detaching gives the control its own procedure back; destroying it unbinds") {
  Parent parent;
  REQUIRE(parent.Open());
  HWND control = MakeRecorder(parent.Handle());
  // Read before binding, as the reference for what Detach and the destructor must put back.
  const LONG_PTR own = GetWindowLongPtrW(control, GWLP_WNDPROC);
  {
    Canvas canvas;
    REQUIRE(canvas.Attach(control));
    CHECK(GetWindowLongPtrW(control, GWLP_WNDPROC) != own);
    REQUIRE(canvas.Detach());
    CHECK(GetWindowLongPtrW(control, GWLP_WNDPROC) == own);
    CHECK(canvas.Handle() == nullptr);
    // The control still exists and still gets messages, but they no longer pass through the
    // canvas.
    SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
    CHECK(canvas.events.empty());
    // Detaching an object that is not bound fails instead of touching a window. Attaching again
    // afterwards shows that the object can be reused.
    CHECK_FALSE(canvas.Detach());
    REQUIRE(canvas.Attach(control));
  }  // the destructor detaches too
  CHECK(GetWindowLongPtrW(control, GWLP_WNDPROC) == own);
  // The window's user data must be cleared as well as the procedure restored, so that nothing left
  // on the control refers to the destroyed canvas.
  CHECK(GetWindowLongPtrW(control, GWLP_USERDATA) == 0);

  Canvas canvas;
  REQUIRE(canvas.Attach(control));
  g_received.clear();
  // This time the control goes first, while the canvas is still bound. The canvas must drop its
  // handle by itself, or its destructor would later work on a dead window.
  DestroyWindow(control);
  CHECK(canvas.Handle() == nullptr);
  // WM_NCDESTROY is the last message a window gets, so the binding has to pass it on as well as
  // let go.
  CHECK(Reached(WM_NCDESTROY));  // the own procedure saw its end
}

TEST_CASE("a control is bound to one object, an object to one control") {
  Parent parent;
  REQUIRE(parent.Open());
  HWND first = MakeRecorder(parent.Handle());
  HWND second = MakeRecorder(parent.Handle());
  Canvas canvas, other;
  CHECK_FALSE(canvas.Attach(nullptr));
  REQUIRE(canvas.Attach(first));
  CHECK(canvas.Attach(first));        // the same again: still bound
  CHECK_FALSE(canvas.Attach(second));  // one control per object
  CHECK_FALSE(other.Attach(first));   // one object per control
  // The refused attempts must have changed nothing: the first control still reports to canvas, and
  // other sees no event.
  SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(2, 3));
  CHECK(canvas.events.size() == 1);
  CHECK(other.events.empty());
  CHECK(canvas.IsKindOf(framework::SubclassedControl::runtimeClass));
  CHECK(std::string(canvas.ClassRecord().name) == "CAnimCtrl");
}

namespace {

// A dialog of the canvas template whose static control 1000 is bound at the
// data exchange; the shown step posts mouse input to it through the modal loop.
class CanvasDialog : public ScriptedDialog {
 public:
  // The canvas is a member of the dialog object, so it outlives the window that DoModal creates
  // and destroys, and its records can be read afterwards.
  Canvas canvas;
  bool boundAtInit = false;
  LRESULT hitTest = 0;
  LRESULT dialogCode = 0;

  CanvasDialog()
      : ScriptedDialog(IDD_CANVAS_DIALOG, nullptr, [](ScriptedDialog &d) {
          HWND control = d.Item(IDC_CANVAS);
          PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(15, 25));
          PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(16, 26));
          PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(17, 27));
          // Posted messages are fetched in the order they were posted, so by the time WM_APP + 1
          // arrives the three mouse messages have been delivered to the control.
          d.Post(WM_APP + 1, 0, 0);
        }) {}

 protected:
  void DoDataExchange() override { boundAtInit = BindControl(IDC_CANVAS, canvas); }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override {
    if (message == WM_APP + 1) {
      // Discards earlier paints. RDW_UPDATENOW then paints within the call, so the count checked
      // after DoModal is already settled when the dialog ends.
      canvas.paints = 0;
      RedrawWindow(canvas.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      // The static control's own procedure answers these: a notify static is
      // hit in its client area, and it calls itself a static control.
      hitTest = canvas.Send(WM_NCHITTEST, 0, MAKELPARAM(canvas.WindowRect().left + 3,
                                                        canvas.WindowRect().top + 3));
      dialogCode = canvas.Send(WM_GETDLGCODE, 0, 0);
      EndDialog(IDOK);
      return true;
    }
    // The base class must still get the rest, above all WM_APP, which runs the shown step that
    // posts the mouse input.
    return ScriptedDialog::OnMessage(message, wParam, lParam, result);
  }
};

}  // namespace

TEST_CASE("a dialog's static control bound at the data exchange gets its input and paint") {
  CanvasDialog dialog;
  REQUIRE(dialog.DoModal() == IDOK);
  CHECK(dialog.boundAtInit);
  REQUIRE(dialog.canvas.events.size() == 3);
  // Client coordinates must arrive as posted, and in the same order.
  const Event expected[] = {{WM_MOUSEMOVE, 15, 25}, {WM_LBUTTONDOWN, 16, 26}, {WM_LBUTTONUP, 17, 27}};
  for (int i = 0; i < 3; ++i) {
    CHECK(dialog.canvas.events[i].message == expected[i].message);
    CHECK(dialog.canvas.events[i].x == expected[i].x);
    CHECK(dialog.canvas.events[i].y == expected[i].y);
  }
  CHECK(dialog.canvas.paints >= 1);
  CHECK(dialog.hitTest == HTCLIENT);
  CHECK((dialog.dialogCode & DLGC_STATIC) != 0);  // DefWindowProcW would answer 0
  CHECK(dialog.canvas.Handle() == nullptr);  // let go when the dialog's window went
}

namespace {

// A canvas that ends its dialog once the button release has reached it.
class InputCanvas : public Canvas {
 protected:
  bool OnLButtonUp(UINT keys, int x, int y) override {
    // Posted and not sent, so the release is recorded by the base handler before the dialog
    // handles IDOK and closes. The high word of the parameter is 0, which equals BN_CLICKED.
    PostMessageW(GetParent(Handle()), WM_COMMAND, IDOK, 0);
    return Canvas::OnLButtonUp(keys, x, y);
  }
};

// Real input: the pointer is moved and clicked at a screen point over the
// control; the handlers see that point in the control's client coordinates.
class InputDialog : public ScriptedDialog {
 public:
  InputCanvas canvas;
  POINT target = {};  // client coordinates of the input

  InputDialog()
      : ScriptedDialog(IDD_CANVAS_DIALOG, nullptr, [](ScriptedDialog &d) {
          auto &self = static_cast<InputDialog &>(d);
          SetForegroundWindow(d.Handle());
          POINT screen = self.target;
          // SetCursorPos takes screen coordinates, so the target is converted first. The handlers
          // should then report the original client point, which tests the conversion in both
          // directions.
          ClientToScreen(self.canvas.Handle(), &screen);
          SetCursorPos(screen.x, screen.y);
          INPUT inputs[2] = {};
          inputs[0].type = INPUT_MOUSE;
          inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
          inputs[1].type = INPUT_MOUSE;
          inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
          // Press and release go in with one call, so no other input can come between them. They
          // reach the control as messages fetched by the modal loop after this step returns.
          SendInput(2, inputs, sizeof(INPUT));
        }) {}

 protected:
  void DoDataExchange() override { BindControl(IDC_CANVAS, canvas); }
};

}  // namespace

TEST_CASE("real pointer input reaches a bound control in its client coordinates") {
  InputDialog dialog;
  dialog.target = POINT{37, 21};
  REQUIRE(dialog.DoModal() == IDOK);
  bool down = false, up = false;
  // The number of events is left open, because moving the pointer can add WM_MOUSEMOVE messages.
  // Whatever arrives must lie at 37, 21, and a press and a release must be among it.
  for (const Event &e : dialog.canvas.events) {
    CAPTURE(e.message);
    CHECK(e.x == 37);
    CHECK(e.y == 21);
    down = down || e.message == WM_LBUTTONDOWN;
    up = up || e.message == WM_LBUTTONUP;
  }
  CHECK(down);
  CHECK(up);
}
