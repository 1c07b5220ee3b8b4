// tests/tray/ConsoleSessionTest.cpp
// Whether the tray's session is the console's: the rule over the answers of
// the session functions, and the functions Wine has (one session, always the
// console's).
#include <doctest/doctest.h>
#include "core/LoadedModule.h"
#include "tray/ConsoleSession.h"

namespace {

// The fakes get no context argument, so their answers sit in these globals, which the table test
// sets afresh for each row.
DWORD g_processSession = 0;
DWORD g_consoleSession = 0;
BOOL g_answers = TRUE;

// Writes the session even when g_answers is FALSE: the row with the unknown session hands over 2
// against the console's 1, so a rule that ignored the return value would answer false where true
// is expected.
BOOL WINAPI FakeProcessIdToSessionId(DWORD, DWORD *session) {
  *session = g_processSession;
  return g_answers;
}
DWORD WINAPI FakeActiveConsoleSessionId() { return g_consoleSession; }

struct Case {
  const char *what;
  bool processFunction;
  bool consoleFunction;
  BOOL answers;
  DWORD processSession;
  DWORD consoleSession;
  bool console;
};

}  // namespace

TEST_CASE("the tray's session is the console's unless the system says otherwise") {
  // The rows that expect true for want of an answer carry the differing sessions 2 and 1, so
  // comparing them anyway would fail the row. During a switch 0xFFFFFFFF is a real answer that
  // differs from 1, hence false.
  const Case cases[] = {
      {"the console's session", true, true, TRUE, 1, 1, true},
      {"another session at the console", true, true, TRUE, 2, 1, false},
      {"no session at the console (a switch under way)", true, true, TRUE, 1, 0xFFFFFFFF, false},
      {"the process's session unknown", true, true, FALSE, 2, 1, true},
      {"no WTSGetActiveConsoleSessionId (Windows 2000)", true, false, TRUE, 2, 1, true},
      {"no ProcessIdToSessionId", false, true, TRUE, 2, 1, true},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    g_processSession = c.processSession;
    g_consoleSession = c.consoleSession;
    g_answers = c.answers;
    SessionFunctions functions;
    if (c.processFunction) functions.processIdToSessionId = FakeProcessIdToSessionId;
    if (c.consoleFunction) functions.activeConsoleSessionId = FakeActiveConsoleSessionId;
    CHECK(IsConsoleSession(functions, GetCurrentProcessId()) == c.console);
  }
}

TEST_CASE("under Wine the session functions are there and the tray is the console's") {
  LoadedModule wtsapi32(LoadLibraryW(L"wtsapi32.dll"));
  REQUIRE(wtsapi32.Get() != nullptr);
  const SessionFunctions functions = LookUpSessionFunctions(wtsapi32.Get());
  // The inner parentheses make the comparison a plain bool, so doctest does not take it apart and
  // try to print a function pointer.
  CHECK((functions.processIdToSessionId != nullptr));
  CHECK((functions.activeConsoleSessionId != nullptr));
  CHECK((functions.registerSessionNotification != nullptr));
  CHECK((functions.unregisterSessionNotification != nullptr));
  CHECK(IsConsoleSession(functions, GetCurrentProcessId()));
  // Without wtsapi32 only its two are missing.
  const SessionFunctions withoutWtsapi = LookUpSessionFunctions(nullptr);
  // This function must be found without the module passed in.
  CHECK((withoutWtsapi.processIdToSessionId != nullptr));
  CHECK((withoutWtsapi.registerSessionNotification == nullptr));
  CHECK((withoutWtsapi.unregisterSessionNotification == nullptr));
}

TEST_CASE("a change to the console counts once, whoever sees it first") {
  struct Step {
    bool atConsole;
    bool came;
  };
  ConsoleFollower follower(false);
  // Only going from false to true counts: steps 2 and 6 do, while repeats and leaving the console
  // (step 4) do not.
  const Step steps[] = {{false, false}, {true, true},  {true, false}, {false, false},
                        {false, false}, {true, true},  {true, false}};
  int n = 0;
  for (const Step &step : steps) {
    CAPTURE(++n);
    CHECK(follower.Note(step.atConsole) == step.came);
    CHECK(follower.AtConsole() == step.atConsole);
  }
  // Begun at the console, so seeing it there is no change.
  CHECK_FALSE(ConsoleFollower(true).Note(true));
}
