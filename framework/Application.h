// framework/Application.h
// The application object and the wide entry point that runs it.
#pragma once
#include <windows.h>

namespace framework {

class Window;

class Application {
 public:
  // The constructor registers the object as the process's application; a
  // program has one, usually a static object.
  Application();
  virtual ~Application();
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  // Runs at start. True: the framework runs its message loop until WM_QUIT,
  // then ExitInstance. False: no message loop, straight to ExitInstance.
  virtual bool InitInstance();
  // Runs at the end; its result is the process's exit code. The base gives
  // WM_QUIT's code when the message loop ran, else 0.
  virtual int ExitInstance();

  // The framework's own initialisation (common controls), InitInstance, the
  // message loop when asked for, ExitInstance.
  int Run(HINSTANCE instance);

  HINSTANCE Instance() const { return instance_; }
  // The application's main window (borrowed; the dialog run by InitInstance).
  void SetMainWindow(Window *window) { mainWindow_ = window; }
  Window *MainWindow() const { return mainWindow_; }

  // The registered application, or null.
  static Application *Current();

 private:
  HINSTANCE instance_ = nullptr;
  Window *mainWindow_ = nullptr;
  int quitCode_ = 0;
};

// Runs the registered application; -1 when the program has none.
int RunApplication(HINSTANCE instance);

}  // namespace framework

// The program's whole wWinMain: FRAMEWORK_ENTRY_POINT() at namespace scope in
// one source file, next to the static application object.
#define FRAMEWORK_ENTRY_POINT()                                                  \
  int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {               \
    return ::framework::RunApplication(instance);                                \
  }
