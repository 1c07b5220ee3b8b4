// tests/support/MessagePump.h
// Waiting in a thread that owns windows: its messages are dispatched while it
// waits, so that its own windows paint, tick and answer.
#pragma once
#include <windows.h>
#include "tests/support/Poll.h"

namespace testsupport {

// Dispatches this thread's messages until `done()` is true; false when
// `milliseconds` passed first. Between rounds it sleeps until a message comes
// or kPollInterval has passed, for conditions that no message announces (the
// screen, another process).
template <typename Condition>
bool PumpUntil(Condition done, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (done()) return true;
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return false;
    const DWORD left = milliseconds - elapsed;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, left < kPollInterval ? left : kPollInterval,
                              QS_ALLINPUT);
  }
}

// Dispatches the messages already waiting.
inline void PumpPending() {
  PumpUntil([] { return true; }, 0);
}

}  // namespace testsupport
