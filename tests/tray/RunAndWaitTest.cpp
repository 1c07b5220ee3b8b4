// tests/tray/RunAndWaitTest.cpp
// RunAndWait starts a program and returns once it has ended; zero when no
// process could be made. Meanwhile it answers what other threads send, and
// leaves posted messages and timers for later.
#include <doctest/doctest.h>
#include <vector>
#include "core/KernelHandle.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"
#include "tray/TrayHostDialog.h"

namespace {

// Closes the stand-in control panel once its window is there.
volatile LONG g_closedPanel = 0;
DWORD WINAPI ClosePanelWhenItAppears(void *) {
  HWND panel = nullptr;
  testsupport::WaitFor(
      [&] { return (panel = FindWindowW(L"TrayStandinPanel", nullptr)) != nullptr; }, 10000);
  if (panel != nullptr) {
    InterlockedExchange(&g_closedPanel, 1);
    PostMessageW(panel, WM_CLOSE, 0, 0);
  }
  return 0;
}

}  // namespace

TEST_CASE("RunAndWait returns only after the started program has ended") {
  const std::wstring program = testsupport::BesideThisProgram(L"TrayStandinPanel.exe");
  g_closedPanel = 0;
  KernelHandle closer(CreateThread(nullptr, 0, ClosePanelWhenItAppears, nullptr, 0, nullptr));
  REQUIRE(closer.Get() != nullptr);
  CHECK(TrayHostDialog::RunAndWait(program.c_str()) != FALSE);
  CHECK(g_closedPanel == 1);
  CHECK(FindWindowW(L"TrayStandinPanel", nullptr) == nullptr);
  WaitForSingleObject(closer.Get(), 10000);
}

TEST_CASE("RunAndWait gives zero when no process can be made") {
  const std::wstring missing = testsupport::BesideThisProgram(L"NoSuchProgram.exe");
  CHECK(TrayHostDialog::RunAndWait(missing.c_str()) == FALSE);
  CHECK(TrayHostDialog::RunAndWait(L"") == FALSE);
}

namespace {

// What reached the procedure of a window of the waiting thread, and whether
// RunAndWait was waiting then.
struct Seen {
  UINT message;
  bool duringWait;
};
std::vector<Seen> g_seen;
bool g_waiting = false;
volatile LONG g_handledWhileWaiting = 0;  // anything but the sent message
constexpr UINT kSentMessage = WM_APP + 1;
constexpr UINT kPostedMessage = WM_APP + 2;
constexpr LRESULT kAnswer = 77;

LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSentMessage || message == kPostedMessage || message == WM_TIMER) {
    g_seen.push_back({message, g_waiting});
    if (g_waiting && message != kSentMessage) InterlockedIncrement(&g_handledWhileWaiting);
    if (message == WM_TIMER) KillTimer(window, wParam);
    return kAnswer;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// From another thread while RunAndWait waits: a sent message (its answer and
// whether it came back in time), then a posted one, then the program is closed.
struct Sender {
  HWND target;
  BOOL answered = FALSE;
  DWORD_PTR answer = 0;
};
DWORD WINAPI SendThenClosePanel(void *context) {
  Sender &sender = *static_cast<Sender *>(context);
  HWND panel = nullptr;
  testsupport::WaitFor(
      [&] { return (panel = FindWindowW(L"TrayStandinPanel", nullptr)) != nullptr; }, 10000);
  sender.answered = SendMessageTimeoutW(sender.target, kSentMessage, 0, 0, SMTO_NORMAL, 3000,
                                        &sender.answer) != 0;
  PostMessageW(sender.target, kPostedMessage, 0, 0);
  // Time for the posted message or the timer to be handled, if the wait handled them.
  testsupport::WaitFor([] { return g_handledWhileWaiting != 0; }, 500);
  if (panel != nullptr) PostMessageW(panel, WM_CLOSE, 0, 0);
  return 0;
}

}  // namespace

TEST_CASE("while RunAndWait waits, what other threads send is answered; posted messages and timers wait") {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = RecorderProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"RunAndWaitRecorder";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"RunAndWaitRecorder", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  REQUIRE(window != nullptr);
  g_seen.clear();
  g_handledWhileWaiting = 0;
  SetTimer(window, 7, 10, nullptr);

  Sender sender;
  sender.target = window;
  KernelHandle thread(CreateThread(nullptr, 0, SendThenClosePanel, &sender, 0, nullptr));
  REQUIRE(thread.Get() != nullptr);
  const std::wstring program = testsupport::BesideThisProgram(L"TrayStandinPanel.exe");
  g_waiting = true;
  CHECK(TrayHostDialog::RunAndWait(program.c_str()) != FALSE);
  g_waiting = false;
  WaitForSingleObject(thread.Get(), 10000);

  CHECK(sender.answered);
  CHECK(sender.answer == static_cast<DWORD_PTR>(kAnswer));
  REQUIRE(g_seen.size() == 1);
  CHECK(g_seen[0].message == kSentMessage);
  CHECK(g_seen[0].duringWait);
  // The posted message and the timer are handled once the thread looks at its queue again.
  testsupport::PumpUntil([] { return g_seen.size() >= 3; }, 2000);
  bool posted = false, timer = false;
  for (const Seen &s : g_seen) {
    CHECK_FALSE((s.duringWait && s.message != kSentMessage));
    posted = posted || s.message == kPostedMessage;
    timer = timer || s.message == WM_TIMER;
  }
  CHECK(posted);
  CHECK(timer);
  DestroyWindow(window);
}
