// framework/Application.cpp
#include "framework/Application.h"
#include <commctrl.h>

namespace framework {

namespace {
Application *g_application = nullptr;  // borrowed: the registered application
}  // namespace

Application::Application() {
  // The first object constructed stays registered. A later one changes nothing here, and its
  // destructor leaves the registration alone too.
  if (g_application == nullptr) g_application = this;
}

Application::~Application() {
  if (g_application == this) g_application = nullptr;
}

Application *Application::Current() { return g_application; }

bool Application::InitInstance() { return true; }

int Application::ExitInstance() { return quitCode_; }

int Application::Run(HINSTANCE instance) {
  instance_ = instance;
  quitCode_ = 0;
  // The common control classes (progress bar ...) for the dialog templates.
  INITCOMMONCONTROLSEX controls = {};
  // InitCommonControlsEx reads the size to recognise the structure, so it must be set before the
  // call.
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  if (InitInstance()) {
    MSG message = {};
    BOOL got;
    // GetMessageW gives 0 for WM_QUIT but -1 on an error, so a plain truth test would go on
    // dispatching after a failure.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0 && got != -1) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // PostQuitMessage(3) leaves 3 in wParam, so the code becomes 3; a failed GetMessageW gives -1.
    quitCode_ = got == 0 ? static_cast<int>(message.wParam) : -1;
  }
  return ExitInstance();
}

int RunApplication(HINSTANCE instance) {
  Application *application = Application::Current();
  return application != nullptr ? application->Run(instance) : -1;
}

}  // namespace framework
