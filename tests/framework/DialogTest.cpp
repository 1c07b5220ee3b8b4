// tests/framework/DialogTest.cpp
// Modal dialogs from the test's templates: each way of ending, the one
// initialisation before the window shows, the centring rule, handler results.
#include <doctest/doctest.h>
#include <cstdlib>
#include <string>
#include "FrameworkTestIds.h"
#include "ScriptedDialog.h"

namespace {

// With a null handle, MONITOR_DEFAULTTOPRIMARY makes this the primary monitor's work area, which
// excludes the task bar. GetMonitorInfoW needs cbSize filled in before the call.
RECT WorkArea(HWND hwnd) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// These steps post instead of sending, so the message goes through the thread's queue and is
// fetched by the modal loop after the step has returned. A sent key would go straight to the
// window procedure and skip the loop's keyboard handling.
void PostEnter(ScriptedDialog &d) { d.Post(WM_KEYDOWN, VK_RETURN, 0); }
void PostEscape(ScriptedDialog &d) { d.Post(WM_KEYDOWN, VK_ESCAPE, 0); }
// The default handling of SC_CLOSE sends WM_CLOSE, so this way takes one step more than PostClose.
void PostCloseBox(ScriptedDialog &d) { d.Post(WM_SYSCOMMAND, SC_CLOSE, 0); }
void PostClose(ScriptedDialog &d) { d.Post(WM_CLOSE, 0, 0); }
void PostOkCommand(ScriptedDialog &d) { d.Post(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }
// Ends the dialog without going through OnOK or OnCancel, which is why the table expects both
// counts to be 0 for it.
void EndWith42(ScriptedDialog &d) { d.EndDialog(42); }
void EndWithOk(ScriptedDialog &d) { d.EndDialog(IDOK); }

}  // namespace

TEST_CASE("a dialog ends by each of its ways with the right result") {
  struct Case {
    const char *way;
    UINT templateId;
    ScriptedDialog::Step shown;
    INT_PTR result;
    int okCount, cancelCount;
  } cases[] = {
      {"Enter, no buttons", IDD_CANVAS_DIALOG, PostEnter, IDOK, 1, 0},
      {"Enter, a plain disabled push button", IDD_BUTTON_DIALOG, PostEnter, IDOK, 1, 0},
      {"Esc", IDD_CANVAS_DIALOG, PostEscape, IDCANCEL, 0, 1},
      {"Esc, a plain push button", IDD_BUTTON_DIALOG, PostEscape, IDCANCEL, 0, 1},
      {"the close box", IDD_CANVAS_DIALOG, PostCloseBox, IDCANCEL, 0, 1},
      {"WM_CLOSE", IDD_BUTTON_DIALOG, PostClose, IDCANCEL, 0, 1},
      {"an IDOK command", IDD_CANVAS_DIALOG, PostOkCommand, IDOK, 1, 0},
      {"EndDialog with a value", IDD_CANVAS_DIALOG, EndWith42, 42, 0, 0},
  };
  for (const Case &c : cases) {
    const std::string way = c.way;
    CAPTURE(way);
    // Should a way fail to end the dialog, the deadline timer ends it after 10 seconds with
    // kTimedOut (-2). No row expects that value, so the result check fails instead of the test
    // hanging.
    ScriptedDialog dialog(c.templateId, nullptr, c.shown);
    CHECK(dialog.DoModal() == c.result);
    CHECK(dialog.okCount == c.okCount);
    CHECK(dialog.cancelCount == c.cancelCount);
    CHECK(dialog.Handle() == nullptr);  // the window is gone with DoModal
  }
}

TEST_CASE("OnInitDialog runs once, before the window shows") {
  ScriptedDialog dialog(IDD_CANVAS_DIALOG, nullptr, EndWithOk);
  REQUIRE(dialog.DoModal() == IDOK);
  CHECK(dialog.initCount == 1);
  // ScriptedDialog starts visibleAtInit as true and visibleWhenShown as false, the opposite of
  // what is expected here, so both checks fail if the steps never recorded anything.
  CHECK_FALSE(dialog.visibleAtInit);
  CHECK(dialog.visibleWhenShown);

  // The same object runs again from scratch.
  REQUIRE(dialog.DoModal() == IDOK);
  // The counter belongs to the object and is not reset by DoModal, so one initialisation per run
  // makes 2.
  CHECK(dialog.initCount == 2);
}

TEST_CASE("EndDialog during initialisation ends the dialog before it shows") {
  // The first step runs inside OnInitDialog, before the modal loop has handled anything, so 42 has
  // to survive from there to the return of DoModal.
  ScriptedDialog dialog(IDD_CANVAS_DIALOG, EndWith42, nullptr);
  CHECK(dialog.DoModal() == 42);
  CHECK(dialog.initCount == 1);
}

TEST_CASE("an unmoved dialog is centred in the work area; one that moved keeps its place") {
  struct Case {
    const char *init;
    ScriptedDialog::Step step;
    bool centred;
    LONG width, height;  // 0: the template's size
  } cases[] = {
      {"nothing", nullptr, true, 0, 0},
      {"resized at its corner",
       [](ScriptedDialog &d) {
         // There is no SWP_NOMOVE, so the position 0, 0 is applied along with the size. The row
         // still expects centring: a new size alone does not count as a move.
         d.SetWindowPos(nullptr, 0, 0, 640, 430, SWP_NOZORDER | SWP_NOOWNERZORDER);
       },
       true, 640, 430},
      {"moved itself",
       [](ScriptedDialog &d) {
         // SWP_NOSIZE makes the two zero sizes ignored, so the dialog keeps its template size and
         // changes place only.
         d.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
       },
       false, 0, 0},
  };
  for (const Case &c : cases) {
    const std::string init = c.init;
    CAPTURE(init);
    ScriptedDialog dialog(IDD_CANVAS_DIALOG, c.step, EndWithOk);
    REQUIRE(dialog.DoModal() == IDOK);
    // The rectangle was recorded in the WM_APP handler, after initialisation and before EndWithOk
    // closed the window, so it shows where the dialog was finally placed.
    const RECT r = dialog.shownRect;
    if (c.width != 0) {
      CHECK(r.right - r.left == c.width);
      CHECK(r.bottom - r.top == c.height);
    }
    if (c.centred) {
      const RECT area = WorkArea(nullptr);
      // left + right is twice the centre, which avoids a division. The tolerance of 1 covers an
      // odd leftover: a width of 101 in an area 200 wide sits at 49 to 150, giving 199 against
      // 200.
      CHECK(std::abs((r.left + r.right) - (area.left + area.right)) <= 1);
      CHECK(std::abs((r.top + r.bottom) - (area.top + area.bottom)) <= 1);
    } else {
      CHECK(r.left == 30);
      CHECK(r.top == 40);
    }
  }
}

TEST_CASE("DoModal gives -1 for a missing template and while it runs") {
  ScriptedDialog missing(12345);
  CHECK(missing.DoModal() == -1);
  CHECK(missing.initCount == 0);

  // A Step is a plain function pointer, so its lambda cannot capture; a static variable is
  // reachable without capturing. It starts at 0, so the -1 checked below must come from the inner
  // call.
  static INT_PTR nested = 0;
  ScriptedDialog dialog(IDD_CANVAS_DIALOG, nullptr, [](ScriptedDialog &d) {
    nested = d.DoModal();
    d.EndDialog(IDOK);
  });
  // The refused inner call must leave the running dialog intact: it still ends with IDOK and has
  // been initialised once.
  CHECK(dialog.DoModal() == IDOK);
  CHECK(nested == -1);
  CHECK(dialog.initCount == 1);
}

TEST_CASE("a timer started by the dialog reaches OnTimer with its id, then the default") {
  // The dialog ends itself at its first tick of 28817.
  struct TickDialog : ScriptedDialog {
    TickDialog() : ScriptedDialog(IDD_CANVAS_DIALOG, [](ScriptedDialog &d) { d.SetTimer(28817, 10); }) {}
    bool OnTimer(UINT_PTR id) override {
      // The base handler records the id and returns false, which lets default processing follow.
      // Killing the timer at its first tick keeps a second 28817 out of timerIds, whose size is
      // checked below.
      const bool taken = ScriptedDialog::OnTimer(id);
      if (id == 28817) {
        KillTimer(28817);
        EndDialog(IDOK);
      }
      return taken;
    }
  } ticking;
  REQUIRE(ticking.DoModal() == IDOK);
  REQUIRE(ticking.timerIds.size() == 1);
  CHECK(ticking.timerIds[0] == 28817);
}

TEST_CASE("a handler's result reaches the sender, directly or through the dialog result") {
  struct ResultDialog : ScriptedDialog {
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
    // unhandled starts at -1 so that the 0 expected later can only have come from the send.
    LRESULT dragIcon = 0, setCursor = 0, unhandled = -1;
    ResultDialog() : ScriptedDialog(IDD_CANVAS_DIALOG, nullptr, [](ScriptedDialog &d) {
      auto &self = static_cast<ResultDialog &>(d);
      // A dialog procedure returns the answer to WM_QUERYDRAGICON directly, while the one to
      // WM_SETCURSOR travels through the window's DWLP_MSGRESULT slot. The two sends cover both
      // routes.
      self.dragIcon = d.Send(WM_QUERYDRAGICON, 0, 0);
      self.setCursor = d.Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(d.Handle()),
                              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
      self.unhandled = d.Send(WM_APP + 7, 0, 0);
      d.EndDialog(IDOK);
    }) {}
    HICON OnQueryDragIcon() override { return icon; }
    bool OnSetCursor(HWND, UINT, UINT) override { return true; }
  } dialog;
  REQUIRE(dialog.DoModal() == IDOK);
  CHECK(dialog.dragIcon == reinterpret_cast<LRESULT>(dialog.icon));
  CHECK(dialog.setCursor == TRUE);
  CHECK(dialog.unhandled == 0);
}

TEST_CASE("commands go to OnCommand first; IDOK and IDCANCEL then end the dialog") {
  struct CommandDialog : ScriptedDialog {
    CommandDialog()
        : ScriptedDialog(IDD_BUTTON_DIALOG, nullptr, [](ScriptedDialog &d) {
            d.Post(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED), 0);
            d.Post(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            d.Post(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
          }) {}
    // Takes the first IDCANCEL itself; the second goes to the default.
    bool OnCommand(UINT id, UINT code, HWND control) override {
      ScriptedDialog::OnCommand(id, code, control);
      // The base call has already recorded the id, so the first IDCANCEL sees a size of 2 (after
      // IDC_ACTION) and is taken. The second sees 3, is passed on and reaches OnCancel, hence
      // three recorded commands but a cancelCount of 1.
      return id == IDCANCEL && commandIds.size() == 2;
    }
  } dialog;
  CHECK(dialog.DoModal() == IDCANCEL);
  REQUIRE(dialog.commandIds.size() == 3);
  CHECK(dialog.commandIds[0] == IDC_ACTION);
  CHECK(dialog.cancelCount == 1);
}

TEST_CASE("a minimised dialog paints its icon; a normal one leaves painting to the default") {
  struct IconDialog : ScriptedDialog {
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
    int painted = 0, paintedIcon = 0;
    IconDialog()
        : ScriptedDialog(IDD_CANVAS_DIALOG, nullptr, [](ScriptedDialog &d) {
            auto &self = static_cast<IconDialog &>(d);
            // RDW_UPDATENOW paints before the call returns, so the counters copied next already
            // include this paint.
            RedrawWindow(d.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            self.normalPaints = self.painted;
            self.normalIconPaints = self.paintedIcon;
            d.Show(SW_MINIMIZE);
            self.minimised = d.IsMinimised();
            // Wine sends a minimised window no paint of its own: send one.
            d.Send(WM_PAINT, 0, 0);
            d.EndDialog(IDOK);
          }) {}
    int normalPaints = 0, normalIconPaints = 0;
    bool minimised = false;
    bool OnPaint() override {
      ++painted;
      // PaintMinimisedIcon reports whether it drew. Returning that result leaves a normal window's
      // WM_PAINT to the default processing, while a minimised one counts as handled.
      const bool drew = PaintMinimisedIcon(icon);
      if (drew) ++paintedIcon;
      return drew;
    }
  } dialog;
  REQUIRE(dialog.DoModal() == IDOK);
  CHECK(dialog.normalPaints >= 1);
  CHECK(dialog.normalIconPaints == 0);
  REQUIRE(dialog.minimised);
  CHECK(dialog.paintedIcon >= 1);
}
