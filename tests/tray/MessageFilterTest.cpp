// tests/tray/MessageFilterTest.cpp
// Letting "TaskbarCreated" through the message filter: with the function of
// Vista and later it is asked to add that message; without it (2000, XP)
// the step is skipped. The tray's icon window does so when it is made: the
// test's own import of GetProcAddress hands it a recording function, or none.
#include <doctest/doctest.h>
#include <cstring>
#include "tests/support/ImportPatch.h"
#include "tray/MessageFilter.h"
#include "tray/TrayIconManager.h"

namespace {

UINT g_message = 0;
DWORD g_flag = 0;
int g_calls = 0;
BOOL g_answer = TRUE;
BOOL WINAPI RecordingFilter(UINT message, DWORD flag) {
  ++g_calls;
  g_message = message;
  g_flag = flag;
  return g_answer;
}

}  // namespace

TEST_CASE("the message is added to the filter when the system has the function") {
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  REQUIRE(taskbarCreated != 0);
  struct Case {
    ChangeWindowMessageFilterFn change;
    BOOL answer;
    bool allowed;
    int calls;
  };
  const Case cases[] = {
      {RecordingFilter, TRUE, true, 1},
      {RecordingFilter, FALSE, false, 1},  // refused: nothing else to do
      {nullptr, TRUE, false, 0},           // Windows 2000 and XP: skipped
  };
  for (const Case &c : cases) {
    CAPTURE(c.calls);
    CAPTURE(c.answer);
    g_calls = 0;
    g_message = 0;
    g_flag = 0;
    g_answer = c.answer;
    CHECK(AllowThroughMessageFilter(taskbarCreated, c.change) == c.allowed);
    CHECK(g_calls == c.calls);
    if (c.calls == 1) {
      CHECK(g_message == taskbarCreated);
      CHECK(g_flag == 1u);  // MSGFLT_ADD
    }
  }
}

TEST_CASE("the function is found in user32 at run time where the system has it") {
  // Wine's user32 has it, whatever Windows version the prefix reports.
  ChangeWindowMessageFilterFn change = LookUpChangeWindowMessageFilter();
  CHECK(reinterpret_cast<void *>(change) != nullptr);
  CHECK(AllowThroughMessageFilter(RegisterWindowMessageW(L"TaskbarCreated"), change));
}

namespace {

// GetProcAddress as the code linked into this test sees it: user32's
// ChangeWindowMessageFilter is the recorder, or missing as on 2000 and XP.
bool g_filterExists = true;
FARPROC(WINAPI *g_realGetProcAddress)(HMODULE, LPCSTR) = nullptr;
FARPROC WINAPI WatchedGetProcAddress(HMODULE module, LPCSTR name) {
  // A name, not an ordinal (a pointer above 64 KiB).
  if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF &&
      std::strcmp(name, "ChangeWindowMessageFilter") == 0) {
    return g_filterExists ? reinterpret_cast<FARPROC>(reinterpret_cast<void *>(&RecordingFilter))
                          : nullptr;
  }
  return g_realGetProcAddress(module, name);
}

}  // namespace

TEST_CASE("the tray's icon window lets exactly TaskbarCreated through, when the system can") {
  testsupport::ImportPatch patch("kernel32.dll", "GetProcAddress",
                                 reinterpret_cast<void *>(&WatchedGetProcAddress));
  REQUIRE(patch.Patched());
  g_realGetProcAddress = reinterpret_cast<FARPROC(WINAPI *)(HMODULE, LPCSTR)>(patch.Original());
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  for (const bool exists : {true, false}) {
    CAPTURE(exists);
    g_filterExists = exists;
    g_calls = 0;
    g_message = 0;
    g_flag = 0;
    g_answer = TRUE;
    TrayIconManager manager;
    CHECK(manager.WindowHandle() != nullptr);
    CHECK(g_calls == (exists ? 1 : 0));
    if (exists) {
      CHECK(g_message == taskbarCreated);
      CHECK(g_flag == 1u);  // MSGFLT_ADD
    }
  }
}
