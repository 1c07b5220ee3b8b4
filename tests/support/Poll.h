// tests/support/Poll.h
// Waiting for a condition with a deadline, never a fixed sleep.
#pragma once
#include <windows.h>

namespace testsupport {

// The pause between two tries unless a caller asks for another.
constexpr DWORD kPollInterval = 20;

// Tries `condition` until it holds or `milliseconds` have passed, pausing
// `interval` ms between tries (0: only yields the rest of the time slice, for
// timings finer than the 1 ms sleep). The condition is always tried at least
// once, and once more after the last pause. True when it held.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds, DWORD interval = kPollInterval) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(interval);
  }
}

}  // namespace testsupport
