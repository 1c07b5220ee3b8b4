// tests/support/MessageBoxesTest.cpp
// A message box of another program found by caption and process, read, and
// answered with the button asked for.
#include <doctest/doctest.h>
#include <windows.h>
#include <initializer_list>
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"

using namespace testsupport;

// Runs a child program that shows a box, once for each button, and follows it from the box's
// appearance to the child's exit. The exit code carries the button back, which shows that the box
// ended with the one asked for.
TEST_CASE("a message box is found by caption and process, its text read and its button pressed") {
  const wchar_t kCaption[] = L"Support test box";
  for (int button : {IDOK, IDCANCEL}) {
    CAPTURE(button);
    Process child;
    StartOptions options;
    options.arguments = L"box";
    REQUIRE(child.Start(L"support_test_child.exe", options));
    HWND box = nullptr;
    // The box appears some time after the start, so it is polled for; the assignment keeps the
    // handle for the checks below.
    REQUIRE(WaitFor([&] { return (box = FindMessageBox(kCaption, child.Id(), true)) != nullptr; },
                    10000));
    CHECK(FindMessageBox(kCaption) == box);
    CHECK(FindMessageBox(kCaption, GetCurrentProcessId()) == nullptr);
    // The beginning of a caption alone must not match.
    CHECK(FindMessageBox(L"Support test") == nullptr);
    CHECK(MessageBoxText(box) == L"Box text");

    CHECK(PressMessageBoxButton(box, button));
    DWORD code = 0;
    REQUIRE(child.WaitForExit(5000, &code));
    CHECK(code == DWORD(button));
    CHECK(FindMessageBox(kCaption) == nullptr);
  }
}
