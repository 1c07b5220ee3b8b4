// The two programs whose dialog refuses to be shown, started beside a window
// of the test's own that has the foreground and the keyboard focus: the real
// VocaroTray, and a quiet install by the real installer of the release folder
// (which starts the installed tray at its end). Neither takes the foreground
// or the focus, and no window of theirs becomes active.
//
// Activation is watched from the side of the test's window while they run:
// it notes every WM_ACTIVATEAPP, WM_ACTIVATE and WM_KILLFOCUS that takes the
// activation or the focus from it, and each round reads GetForegroundWindow
// and GetFocus. A window that the system activates takes them all. The
// programs' own threads are not asked: the dialog manager gives a new dialog
// (or its first control) the focus, which makes the dialog its thread's
// active window, WM_ACTIVATE included, without the foreground; the refused
// show must add no activation of the system's to that.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "DeploymentSupport.h"
#include "InstallState.h"
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PrintableText.h"
#include "tests/support/ProcessSnapshot.h"
#include "tray/TrayHostDialog.h"

namespace {

const wchar_t kFrontClass[] = L"VocaroRefusedShowFront";
const wchar_t kRunFolder[] = L"C:\\vocaro-refused-show";

// What took the activation or the focus from the test's window, each line once.
std::wstring gTaken;

void Note(const std::wstring &line) {
  if (gTaken.find(line + L"\n") == std::wstring::npos) gTaken += line + L"\n";
}

std::wstring Number(DWORD_PTR value) { return std::to_wstring(value); }

// "window 65656 (class #32770) of process 344".
std::wstring Describe(HWND window) {
  if (window == nullptr) return L"no window";
  wchar_t className[64] = L"";
  GetClassNameW(window, className, 64);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return L"window " + Number(reinterpret_cast<DWORD_PTR>(window)) + L" (class " + className +
         L") of process " + Number(process);
}

LRESULT CALLBACK FrontProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTIVATEAPP && !wParam)
    Note(L"WM_ACTIVATEAPP: thread " + Number(static_cast<DWORD>(lParam)) + L" activated");
  if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
    Note(L"WM_ACTIVATE: " + Describe(reinterpret_cast<HWND>(lParam)) + L" activated");
  return DefWindowProcW(window, message, wParam, lParam);
}

WNDPROC gEditProc = nullptr;

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KILLFOCUS)
    Note(L"WM_KILLFOCUS: the focus went to " + Describe(reinterpret_cast<HWND>(wParam)));
  return CallWindowProcW(gEditProc, window, message, wParam, lParam);
}

// The test's window: a frame in front with an edit control that has the
// keyboard focus.
class FrontWindow {
 public:
  FrontWindow() {
    gTaken.clear();
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = FrontProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kFrontClass;
    RegisterClassW(&windowClass);
    frame_ = CreateWindowExW(0, kFrontClass, L"Typing here", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                             200, nullptr, nullptr, windowClass.hInstance, nullptr);
    edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 300, 24,
                            frame_, nullptr, windowClass.hInstance, nullptr);
    gEditProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
    ShowWindow(frame_, SW_SHOWNORMAL);
    SetForegroundWindow(frame_);
    SetFocus(edit_);
    testsupport::PumpUntil([&] { return InFront(); }, 5000);
    // Only what happens from here on counts.
    testsupport::PumpPending();
    gTaken.clear();
  }
  ~FrontWindow() {
    DestroyWindow(frame_);
    UnregisterClassW(kFrontClass, GetModuleHandleW(nullptr));
  }
  FrontWindow(const FrontWindow &) = delete;
  FrontWindow &operator=(const FrontWindow &) = delete;

  // The frame has the foreground and the edit control the focus.
  bool InFront() const { return GetForegroundWindow() == frame_ && GetFocus() == edit_; }

  // One round of the watch: what the foreground and the focus are now.
  void Look() {
    HWND foreground = GetForegroundWindow();
    if (foreground != frame_) Note(L"GetForegroundWindow: " + Describe(foreground));
    if (GetFocus() != edit_) Note(L"GetFocus: " + Describe(GetFocus()));
  }

 private:
  HWND frame_ = nullptr;
  HWND edit_ = nullptr;
};

// Pumps the test's messages and watches until `done`, or `ms` have passed.
template <typename Condition>
bool WatchUntil(FrontWindow &front, Condition done, DWORD ms) {
  return testsupport::PumpUntil(
      [&] {
        front.Look();
        return done();
      },
      ms);
}

// A started tray has been through the modal loop's show, its own hide and
// two device polls: every show it refuses is behind it.
bool TraySettled(DWORD processId, DWORD &since) {
  const traytest::TrayWindows windows = traytest::FindTrayWindows(processId);
  if (windows.dialog == nullptr || windows.callback == nullptr) return false;
  if (since == 0) since = GetTickCount();
  return GetTickCount() - since > 2 * kDevicePollPeriod;
}

}  // namespace

TEST_CASE("the tray starting leaves the foreground and the focus where they were") {
  REQUIRE(standin::Plug() == L"");
  FrontWindow front;
  REQUIRE(front.InFront());
  traytest::TrayProcess tray;
  REQUIRE(tray.Started());
  INFO("the tray is process " << tray.Id());
  DWORD since = 0;
  CHECK(WatchUntil(front, [&] { return TraySettled(tray.Id(), since); }, 20000));
  CHECK(traytest::WaitForIcon(tray, true));
  CHECK_FALSE(IsWindowVisible(tray.Dialog()));
  CHECK(front.InFront());
  CHECK_MESSAGE(gTaken.empty(), testsupport::Printable(gTaken));
}

TEST_CASE("a quiet install, and the tray it starts, leave the foreground and the focus") {
  ClearInstallation();
  traytest::EndRunningTrays();
  REQUIRE(standin::RegisterHeadsets() == L"");
  ShippedCopy copy(kRunFolder);
  REQUIRE(copy.Placed());
  FrontWindow front;
  REQUIRE(front.InFront());
  std::wstring path, arguments;
  REQUIRE(SplitCommand(copy.Command(L"/install /quiet"), path, arguments));
  testsupport::Process installer;
  testsupport::StartOptions options;
  options.arguments = arguments;
  REQUIRE(installer.Start(path, options));
  INFO("the installer is process " << installer.Id());
  CHECK(WatchUntil(front, [&] { return !installer.Running(); }, 120000));
  CHECK(installer.ExitCode() == 0);
  // The install ends by starting the installed tray.
  testsupport::Process tray;
  CHECK(WatchUntil(front, [&] { return tray.AttachNamed(traytest::kTrayProgram); }, 10000));
  INFO("the tray it started is process " << tray.Id());
  DWORD since = 0;
  CHECK(WatchUntil(front, [&] { return TraySettled(tray.Id(), since); }, 20000));
  CHECK(front.InFront());
  CHECK_MESSAGE(gTaken.empty(), testsupport::Printable(gTaken));
  ClearInstallation();
}

