// tests/framework/ApplicationTest.cpp
// The application object: InitInstance false runs no message loop, true runs
// one until WM_QUIT; the exit code is ExitInstance's.
#include <doctest/doctest.h>
#include "framework/Application.h"

using framework::Application;

namespace {

constexpr UINT kMarker = WM_APP + 5;

class TestApp : public Application {
 public:
  bool go = false;
  int exitCode = -1;  // -1: the base's
  int inits = 0, exits = 0;

 protected:
  bool InitInstance() override {
    ++inits;
    PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, 0);
    if (go) PostQuitMessage(7);
    return go;
  }
  int ExitInstance() override {
    ++exits;
    return exitCode < 0 ? Application::ExitInstance() : exitCode;
  }
};

// Removes the marker when it is still waiting: true then.
bool MarkerWaiting() {
  MSG message;
  return PeekMessageW(&message, nullptr, kMarker, kMarker, PM_REMOVE) != 0;
}

}  // namespace

TEST_CASE("InitInstance false: no message loop, the exit code is ExitInstance's") {
  struct Case {
    int exitCode, expected;
  } cases[] = {{5, 5}, {0, 0}, {-1, 0}};
  for (const Case &c : cases) {
    TestApp app;
    app.exitCode = c.exitCode;
    CHECK(app.Run(GetModuleHandleW(nullptr)) == c.expected);
    CHECK(app.inits == 1);
    CHECK(app.exits == 1);
    CHECK(MarkerWaiting());  // nothing took the thread's messages
    CHECK(app.Instance() == GetModuleHandleW(nullptr));
  }
}

TEST_CASE("InitInstance true: the message loop runs until WM_QUIT, whose code the base gives") {
  TestApp app;
  app.go = true;
  CHECK(app.Run(GetModuleHandleW(nullptr)) == 7);
  CHECK(app.exits == 1);
  CHECK_FALSE(MarkerWaiting());  // the loop took it

  TestApp own;
  own.go = true;
  own.exitCode = 3;
  CHECK(own.Run(GetModuleHandleW(nullptr)) == 3);
}

TEST_CASE("the first application object is the program's; RunApplication runs it") {
  CHECK(Application::Current() == nullptr);
  CHECK(framework::RunApplication(GetModuleHandleW(nullptr)) == -1);
  {
    TestApp app;
    app.exitCode = 9;
    TestApp second;
    CHECK(Application::Current() == &app);
    CHECK(framework::RunApplication(GetModuleHandleW(nullptr)) == 9);
    CHECK(app.inits == 1);
    CHECK(second.inits == 0);
    MarkerWaiting();
  }
  CHECK(Application::Current() == nullptr);
}

TEST_CASE("the main window is a borrowed pointer the application keeps") {
  TestApp app;
  CHECK(app.MainWindow() == nullptr);
  app.SetMainWindow(reinterpret_cast<framework::Window *>(&app));  // any address will do
  CHECK(app.MainWindow() == reinterpret_cast<framework::Window *>(&app));
  app.SetMainWindow(nullptr);
}
