// tests/support/ProcessTest.cpp
// Process with a program of its own (support_test_child.exe): how it starts,
// the windows it finds, how it ends a run, and that its end of scope ends
// what is still running and nothing else.
#include <doctest/doctest.h>
#include <windows.h>
#include <utility>
#include "tests/support/Process.h"
#include "tests/support/ProcessSnapshot.h"

using testsupport::kEndedByTest;
using testsupport::Process;
using testsupport::StartOptions;
using testsupport::WindowMatch;

namespace {

// Starts a child program in a mode named by its argument and judges Process by the child's exit
// code, windows and state. Where an owner is moved or destroyed, a second Process attached to the
// same id watches the child from outside. The exit code tells the two endings apart: 7 after
// WM_CLOSE, kEndedByTest after termination.
const wchar_t kChild[] = L"support_test_child.exe";
const wchar_t kCaption[] = L"Support test child";
const wchar_t kClass[] = L"SupportTestChildWindow";

StartOptions With(const wchar_t *arguments, bool inProgramFolder = true, bool quotePath = true) {
  StartOptions options;
  options.arguments = arguments;
  options.inProgramFolder = inProgramFolder;
  options.quotePath = quotePath;
  return options;
}

DWORD RunToEnd(const StartOptions &options) {
  Process child;
  REQUIRE(child.Start(kChild, options));
  DWORD code = 0;
  // A child that hangs fails here, and leaving the function by the exception terminates it through
  // the destructor.
  REQUIRE(child.WaitForExit(10000, &code));
  return code;
}

}  // namespace

TEST_CASE("Start takes a bare name from this program's folder, with the folder and command line asked for") {
  struct Case {
    const wchar_t *mode;
    bool inProgramFolder, quotePath;
    DWORD expected;
  };
  // Within each mode the two rows differ in one option, so a different code can only come from it.
  // The second row needs the tests to run from a folder other than the child's own.
  const Case cases[] = {
      {L"folder", true, true, 0},   // its own folder
      {L"folder", false, true, 1},  // the test's folder, inherited
      {L"quoted", true, true, 0},
      {L"quoted", true, false, 1},
  };
  for (const Case &c : cases) {
    CAPTURE(c.inProgramFolder);
    CAPTURE(c.quotePath);
    CHECK(RunToEnd(With(c.mode, c.inProgramFolder, c.quotePath)) == c.expected);
  }

  // A failed Start leaves the owner empty, and ExitCode then gives STILL_ACTIVE.
  Process missing;
  CHECK_FALSE(missing.Start(L"no_such_program.exe"));
  CHECK_FALSE(missing.Held());
  CHECK(missing.ExitCode() == STILL_ACTIVE);
}

TEST_CASE("the end of scope terminates a run still going; a moved-from owner ends nothing") {
  // Declared outermost, so its handle outlives both owners and the exit code stays readable after
  // the child's end.
  Process watcher;
  {
    Process second;
    {
      Process first;
      REQUIRE(first.Start(kChild, With(L"window")));
      REQUIRE(watcher.Attach(first.Id()));
      // The destructor of the emptied owner runs at the next brace and must leave the child
      // running.
      second = std::move(first);
      CHECK_FALSE(first.Held());
      CHECK(first.Id() == 0u);
    }
    CHECK(watcher.Running());
    CHECK(second.Running());
    CHECK(second.Id() == watcher.Id());
  }
  DWORD code = 0;
  REQUIRE(watcher.WaitForExit(5000, &code));
  // This code shows that the owner's destructor ended the child, not the child itself.
  CHECK(code == kEndedByTest);

  // Moving into an owner that holds a run ends that run first.
  Process kept, replaced;
  REQUIRE(kept.Start(kChild, With(L"window")));
  REQUIRE(replaced.Start(kChild, With(L"window")));
  Process replacedWatcher;
  // Attached before the move, as the assignment gives up the only other handle to this child.
  REQUIRE(replacedWatcher.Attach(replaced.Id()));
  replaced = std::move(kept);
  CHECK(replacedWatcher.WaitForExit(5000));
  CHECK(replaced.Running());
}

TEST_CASE("hidden windows are found by whole caption and class; Close by WM_CLOSE gives the program's code") {
  Process child;
  REQUIRE(child.Start(kChild, With(L"window")));
  // The false lets hidden windows match; the child's window is never shown here.
  HWND window = child.WaitForWindow(WindowMatch{kCaption, kClass, false});
  REQUIRE(window != nullptr);
  CHECK_FALSE(IsWindowVisible(window));
  CHECK(child.TopLevelWindow(kCaption) == window);
  CHECK(child.TopLevelWindow(nullptr, kClass) == window);
  CHECK(child.TopLevelWindow(kCaption, kClass) == window);
  // Near misses of the caption: a mere beginning, a space too many, and another letter case.
  const wchar_t *others[] = {L"Support test", L"Support test child ", L"support test child"};
  for (const wchar_t *caption : others) CHECK(child.TopLevelWindow(caption) == nullptr);
  CHECK(child.TopLevelWindow(kCaption, L"#32770") == nullptr);
  // Asks for visible windows only, so the wait runs its full 200 ms and finds none.
  CHECK(child.WaitForWindow(WindowMatch{kCaption, kClass, true}, 200) == nullptr);

  CHECK(child.Running());
  CHECK(child.ExitCode() == STILL_ACTIVE);
  CHECK(child.Close(window, 5000));
  CHECK_FALSE(child.Running());
  CHECK(child.ExitCode() == 7u);
  // An ended process has no windows to wait for.
  CHECK(child.WaitForWindow(WindowMatch{kCaption, kClass, false}, 5000) == nullptr);
}

TEST_CASE("End terminates a program that does not close; Close alone leaves it running") {
  Process child;
  REQUIRE(child.Start(kChild, With(L"stubborn")));
  HWND window = child.WaitForWindow(WindowMatch{kCaption, kClass, false});
  REQUIRE(window != nullptr);
  // A short limit, since the stubborn child makes this wait run out in full.
  CHECK_FALSE(child.Close(window, 300));
  CHECK(child.Running());
  // False although the child is gone: it had to be terminated.
  CHECK_FALSE(child.End(window, 300));
  CHECK_FALSE(child.Running());
  CHECK(child.ExitCode() == kEndedByTest);
}

TEST_CASE("processes are taken by id and by executable name, and ended by name") {
  // A child left over from elsewhere would upset the counts below and be ended along with them.
  REQUIRE(testsupport::ProcessIdsNamed(kChild).empty());
  Process polite, stubborn;
  REQUIRE(polite.Start(kChild, With(L"window")));
  REQUIRE(stubborn.Start(kChild, With(L"stubborn")));
  // Both windows must exist before the ending by name. Without its window the polite child would
  // be terminated at once and show kEndedByTest instead of 7.
  REQUIRE(polite.WaitForWindow(WindowMatch{kCaption, kClass, false}) != nullptr);
  REQUIRE(stubborn.WaitForWindow(WindowMatch{kCaption, kClass, false}) != nullptr);

  // Letter case does not matter, but the extension belongs to the name, as the empty result below
  // shows.
  const std::vector<DWORD> ids = testsupport::ProcessIdsNamed(L"SUPPORT_TEST_CHILD.EXE");
  CHECK(ids.size() == 2u);
  CHECK(testsupport::ProcessIdsNamed(L"support_test_child").empty());
  Process byName;
  REQUIRE(byName.AttachNamed(kChild));
  // The order of the snapshot is not fixed, so either child may come first.
  CHECK((byName.Id() == polite.Id() || byName.Id() == stubborn.Id()));
  CHECK(byName.Running());
  CHECK_FALSE(byName.Attach(polite.Id()));  // one process per owner

  // The owners above still hold their handles, so both exit codes can be read after the children
  // have ended.
  CHECK(testsupport::EndProcessesNamed(kChild, kClass, 1000) == 2);
  CHECK(polite.WaitForExit(0));
  CHECK(polite.ExitCode() == 7u);  // closed by its window
  CHECK(stubborn.WaitForExit(0));
  CHECK(stubborn.ExitCode() == kEndedByTest);
  CHECK_FALSE(byName.Running());
  CHECK(testsupport::ProcessIdsNamed(kChild).empty());
  CHECK(testsupport::EndProcessesNamed(kChild) == 0);

  Process none;
  CHECK_FALSE(none.AttachNamed(kChild));
  CHECK_FALSE(none.Attach(0));
}
