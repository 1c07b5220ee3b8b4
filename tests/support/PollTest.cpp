// tests/support/PollTest.cpp
// WaitFor: it stops at the first try that holds, never gives up before the
// deadline, and tries at least once, for each kind of pause. PumpUntil tries
// again while no message comes, for conditions no message announces.
#include <doctest/doctest.h>
#include <windows.h>
#include <initializer_list>
#include "tests/support/MessagePump.h"
#include "tests/support/Poll.h"

using testsupport::PumpUntil;
using testsupport::WaitFor;

TEST_CASE("WaitFor stops at the first try that holds and gives up only after the deadline") {
  for (DWORD interval : {DWORD(0), DWORD(1), DWORD(20)}) {
    CAPTURE(interval);
    int tries = 0;
    CHECK(WaitFor([&] { return ++tries == 3; }, 5000, interval));
    CHECK(tries == 3);

    tries = 0;
    CHECK(WaitFor([&] { return ++tries >= 1; }, 0, interval));
    CHECK(tries == 1);

    tries = 0;
    const DWORD start = GetTickCount();
    CHECK_FALSE(WaitFor([&] { ++tries; return false; }, 60, interval));
    CHECK(GetTickCount() - start >= 60);
    CHECK(tries >= 2);
  }
}

TEST_CASE("PumpUntil tries the condition again while no message comes") {
  testsupport::PumpPending();
  int tries = 0;
  const DWORD start = GetTickCount();
  CHECK_FALSE(PumpUntil([&] { ++tries; return false; }, 200));
  CHECK(GetTickCount() - start >= 200);
  // Once before a pause and once after the deadline would be two.
  CHECK(tries >= 3);
}
