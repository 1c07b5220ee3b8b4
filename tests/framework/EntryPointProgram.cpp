// tests/framework/EntryPointProgram.cpp
// A windows-subsystem program made of a static application object and the
// entry point macro. InitInstance posts WM_QUIT (code 9) and returns false:
// the exit code is 3 when no message loop ran, 12 when one did.
#include "framework/Application.h"

namespace {

class EntryApp : public framework::Application {
 protected:
  bool InitInstance() override {
    PostQuitMessage(9);
    return false;
  }
  int ExitInstance() override { return Application::ExitInstance() + 3; }
};

EntryApp theApp;

}  // namespace

FRAMEWORK_ENTRY_POINT()
