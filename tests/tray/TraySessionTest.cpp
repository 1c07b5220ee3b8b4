// tests/tray/TraySessionTest.cpp
// Several users on one machine: the tray's host dialog, in the test's own
// process on a thread of its own, with the session answers given to it. A
// tray outside the console's session shows its icon and pushes nothing; when
// its session comes to the console it pushes once. Without the session
// functions (Windows 2000), and with Wine's real ones (one session), it
// pushes at every appearance of the device, as on a machine with one user.
#include <doctest/doctest.h>
#include <vector>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "core/KernelHandle.h"
#include "core/LoadedModule.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"
#include "tray/ConsoleSession.h"
#include "tray/TrayHostDialog.h"

using namespace testsupport;
using namespace traytest;

namespace {

// The answers of the test's session functions, and what the dialog asked of them.
volatile DWORD g_processSession = 1;
volatile DWORD g_consoleSession = 1;
HWND volatile g_registered = nullptr;
volatile DWORD g_registeredFlags = 0xFFFFFFFF;
HWND volatile g_unregistered = nullptr;
// Registrations that fail (as before Remote Desktop Services have started)
// before one succeeds, and the calls made.
volatile LONG g_registerFailures = 0;
volatile LONG g_registerCalls = 0;

BOOL WINAPI FakeProcessIdToSessionId(DWORD, DWORD *session) {
  *session = g_processSession;
  return TRUE;
}
DWORD WINAPI FakeActiveConsoleSessionId() { return g_consoleSession; }
BOOL WINAPI FakeRegister(HWND window, DWORD flags) {
  InterlockedIncrement(&g_registerCalls);
  if (g_registerFailures > 0) {
    InterlockedDecrement(&g_registerFailures);
    SetLastError(RPC_S_INVALID_BINDING);
    return FALSE;
  }
  g_registered = window;
  g_registeredFlags = flags;
  return TRUE;
}
BOOL WINAPI FakeUnregister(HWND window) {
  g_unregistered = window;
  return TRUE;
}

// `failures`: registrations that fail before one succeeds.
SessionFunctions FakeSessions(DWORD processSession, DWORD consoleSession, LONG failures = 0) {
  g_processSession = processSession;
  g_consoleSession = consoleSession;
  g_registerFailures = failures;
  g_registerCalls = 0;
  g_registered = nullptr;
  g_registeredFlags = 0xFFFFFFFF;
  g_unregistered = nullptr;
  SessionFunctions functions;
  functions.processIdToSessionId = FakeProcessIdToSessionId;
  functions.activeConsoleSessionId = FakeActiveConsoleSessionId;
  functions.registerSessionNotification = FakeRegister;
  functions.unregisterSessionNotification = FakeUnregister;
  return functions;
}

// The tray's host dialog run modally on a thread of its own, as on
// VocaroTray's only thread; WM_CLOSE ends it.
class HostOnThread {
 public:
  explicit HostOnThread(const SessionFunctions &sessions) : sessions_(sessions) {
    thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  }
  ~HostOnThread() { Close(); }
  HostOnThread(const HostOnThread &) = delete;
  HostOnThread &operator=(const HostOnThread &) = delete;

  // Its two windows, once they exist (waits).
  TrayWindows Windows() {
    WaitFor([&] {
      windows_ = FindTrayWindows(GetCurrentProcessId());
      return windows_.dialog != nullptr && windows_.callback != nullptr;
    }, 5000);
    return windows_;
  }
  // WM_CLOSE to the dialog; true when the thread has ended.
  bool Close() {
    if (!thread_.Get()) return true;
    if (windows_.dialog != nullptr) PostMessageW(windows_.dialog, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(thread_.Get(), 10000) == WAIT_OBJECT_0;
    thread_.Reset();
    return ended;
  }

 private:
  static DWORD WINAPI Run(void *self) {
    TrayHostDialog dialog(static_cast<HostOnThread *>(self)->sessions_);
    dialog.DoModal();
    return 0;
  }

  SessionFunctions sessions_;
  KernelHandle thread_;
  TrayWindows windows_;
};

bool NothingMoreSentFor(size_t already, DWORD milliseconds) {
  return !WaitFor([&] { return ReadRequests().size() > already; }, milliseconds);
}

bool ToConsole(HWND dialog) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(dialog, kSessionChangeMessage, kConsoleConnect, g_processSession,
                             SMTO_NORMAL, 5000, &answer) != 0;
}

const std::vector<DriverRequest> kEmptyStorePush = {SetEffects(0x0), Activate()};

}  // namespace

TEST_CASE("outside the console's session the tray shows its icon and pushes only once it comes to the console") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  HostOnThread host(FakeSessions(2, 1));
  const TrayWindows windows = host.Windows();
  REQUIRE(windows.dialog != nullptr);
  REQUIRE(windows.callback != nullptr);
  // The dialog's window exists a moment before its WM_INITDIALOG registers it.
  CHECK(WaitFor([&] { return g_registered == windows.dialog; }, kQuietPeriod));
  CHECK(g_registeredFlags == kNotifyForThisSession);
  CHECK(WaitFor([&] { return IconShown(windows.callback); }, PollPeriods(5)));
  CHECK(NothingMoreSentFor(0, kQuietPeriod));

  // The user switches to this session: one push, and no other after it.
  g_consoleSession = 2;
  REQUIRE(ToConsole(windows.dialog));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == kEmptyStorePush);
  CHECK(NothingMoreSentFor(log.size(), kQuietPeriod));

  // Another user takes the console; the device goes and comes: no push.
  g_consoleSession = 3;
  REQUIRE(standin::ClearLog() == L"");
  REQUIRE(standin::Unplug() == L"");
  CHECK(WaitFor([&] { return !IconShown(windows.callback); }, PollPeriods(5)));
  REQUIRE(standin::Plug() == L"");
  CHECK(WaitFor([&] { return IconShown(windows.callback); }, PollPeriods(5)));
  CHECK(NothingMoreSentFor(0, kQuietPeriod));
  // Back to this session with the device absent: nothing to push; at the
  // next appearance it pushes as the console's.
  REQUIRE(standin::Unplug() == L"");
  CHECK(WaitFor([&] { return !IconShown(windows.callback); }, PollPeriods(5)));
  g_consoleSession = 2;
  REQUIRE(ToConsole(windows.dialog));
  CHECK(NothingMoreSentFor(0, kQuietPeriod));
  REQUIRE(standin::Plug() == L"");
  log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == kEmptyStorePush);

  // The registration ends with the window.
  REQUIRE(host.Close());
  CHECK(g_unregistered == windows.dialog);
}

TEST_CASE("without the session functions, and with Wine's, the tray pushes at every appearance") {
  LoadedModule wtsapi32(LoadLibraryW(L"wtsapi32.dll"));
  REQUIRE(wtsapi32.Get() != nullptr);
  struct Case {
    const char *what;
    SessionFunctions sessions;
  };
  const Case cases[] = {
      {"none (Windows 2000)", SessionFunctions()},
      {"Wine's", LookUpSessionFunctions(wtsapi32.Get())},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    REQUIRE(standin::Plug() == L"");
    DeleteStore();
    REQUIRE(standin::ClearLog() == L"");
    HostOnThread host(c.sessions);
    const TrayWindows windows = host.Windows();
    REQUIRE(windows.callback != nullptr);
    CHECK(WaitFor([&] { return IconShown(windows.callback); }, PollPeriods(5)));
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == kEmptyStorePush);
    REQUIRE(standin::ClearLog() == L"");
    REQUIRE(standin::Unplug() == L"");
    CHECK(WaitFor([&] { return !IconShown(windows.callback); }, PollPeriods(5)));
    REQUIRE(standin::Plug() == L"");
    log = WaitForPush();
    CHECK(log == kEmptyStorePush);
    CHECK(host.Close());
  }
}

TEST_CASE("a registration that fails at the first logon is tried on each tick until it works") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  HostOnThread host(FakeSessions(1, 1, 2));
  const TrayWindows windows = host.Windows();
  REQUIRE(windows.dialog != nullptr);
  // At the start and on the first tick it fails; the second tick registers.
  CHECK(WaitFor([] { return g_registerCalls >= 3; }, PollPeriods(2) + kQuietPeriod));
  CHECK(g_registered == windows.dialog);
  CHECK(g_registeredFlags == kNotifyForThisSession);
  // And it is not tried again after that.
  CHECK_FALSE(WaitFor([] { return g_registerCalls > 3; }, kQuietPeriod));
  CHECK(g_registerCalls == 3);
  REQUIRE(host.Close());
  CHECK(g_unregistered == windows.dialog);
}

TEST_CASE("a session that comes to the console pushes once, whether its notice or a tick sees it first") {
  struct Case {
    const char *what;
    LONG failures;  // registrations that fail
    bool notice;    // WTS_CONSOLE_CONNECT sent
    bool tickFirst; // a tick sees the change before the notice comes
  };
  const Case cases[] = {
      {"every registration failing: the tick alone", 1000000, false, false},
      {"the notice, then the tick", 0, true, false},
      {"the tick, then the notice", 0, true, true},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    REQUIRE(standin::Plug() == L"");
    DeleteStore();
    REQUIRE(standin::ClearLog() == L"");
    HostOnThread host(FakeSessions(2, 1, c.failures));
    const TrayWindows windows = host.Windows();
    REQUIRE(windows.dialog != nullptr);
    CHECK(WaitFor([&] { return IconShown(windows.callback); }, kQuietPeriod));
    CHECK(NothingMoreSentFor(0, kQuietPeriod));

    if (c.notice && !c.tickFirst) {
      // The notice right as the session changes: as a rule before the next tick.
      g_consoleSession = 2;
      REQUIRE(ToConsole(windows.dialog));
    } else {
      g_consoleSession = 2;
    }
    std::vector<DriverRequest> log;
    // Within two ticks.
    CHECK(WaitFor([&] { return (log = ReadRequests()).size() >= kEmptyStorePush.size(); },
                  HalfPollPeriods(5)));
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == kEmptyStorePush);
    if (c.notice && c.tickFirst) REQUIRE(ToConsole(windows.dialog));
    CHECK(NothingMoreSentFor(kEmptyStorePush.size(), kQuietPeriod));
    CHECK(host.Close());
  }
}
