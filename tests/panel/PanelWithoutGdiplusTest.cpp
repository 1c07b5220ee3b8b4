// tests/panel/PanelWithoutGdiplusTest.cpp
// Where gdiplus.dll cannot be loaded (a Windows 2000 without Microsoft's
// GDI+ redistributable; here Wine's own GDI+ switched off for the control
// panel), "Settings" from the real tray starts the control panel,
// which says what to install, opens no window and ends with its exit code;
// the tray goes on watching the device and pushing.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "PanelProcess.h"
#include "StandinClient.h"
#include "TrayProcess.h"
#include "panel/GdiplusLibrary.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PrintableText.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/UserStore.h"

using namespace panel_test;
using namespace testsupport;
using namespace traytest;

namespace {

// While the object lives, Wine loads no gdiplus.dll into VocaroCPL.exe: the
// per-program DLL overrides (the key DllOverrides under
// HKCU\Software\Wine\AppDefaults\VocaroCPL.exe) give gdiplus an empty load
// order. Only the control panel meets a Windows 2000 without GDI+: the tray
// starts it as it would on Windows, with nothing changed in its environment.
class GdiplusSwitchedOffForPanel {
 public:
  GdiplusSwitchedOffForPanel() {
    DeleteRegistryTree(HKEY_CURRENT_USER, kProgramKey);
    written_ = WriteRegistryText(HKEY_CURRENT_USER, kOverridesKey, L"gdiplus", L"");
  }
  // Ends a control panel left running by a failed check, which would hold the
  // test's output open.
  ~GdiplusSwitchedOffForPanel() {
    EndProcessesNamed(L"VocaroCPL.exe");
    DeleteRegistryTree(HKEY_CURRENT_USER, kProgramKey);
  }
  GdiplusSwitchedOffForPanel(const GdiplusSwitchedOffForPanel &) = delete;
  GdiplusSwitchedOffForPanel &operator=(const GdiplusSwitchedOffForPanel &) = delete;
  bool Written() const { return written_; }

 private:
  static constexpr const wchar_t *kProgramKey = L"Software\\Wine\\AppDefaults\\VocaroCPL.exe";
  static constexpr const wchar_t *kOverridesKey =
      L"Software\\Wine\\AppDefaults\\VocaroCPL.exe\\DllOverrides";
  bool written_ = false;
};

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? folder : L"";
}

}  // namespace

TEST_CASE("without gdiplus.dll the control panel from the tray says what to install and ends; the tray goes on") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  GdiplusSwitchedOffForPanel noGdiplus;
  REQUIRE(noGdiplus.Written());
  TrayProcess tray;  // from the build's bin folder, where VocaroCPL.exe is too
  REQUIRE(WaitForIcon(tray, true));
  CHECK_FALSE(WaitForPush().empty());
  HWND callback = tray.CallbackWindow();

  REQUIRE(ChooseSettings(callback));
  HWND box = nullptr;
  REQUIRE(WaitFor([&] { return (box = FindMessageBox(kMessageCaption, 0, true)) != nullptr; },
                  15000));
  const std::wstring text = MessageBoxText(box);
  CAPTURE(Printable(text));
  const std::wstring system = SystemFolder();
  REQUIRE_FALSE(system.empty());
  CHECK(text == GdiplusMissingText(system));
  DWORD panelId = 0;
  GetWindowThreadProcessId(box, &panelId);
  Process panel;
  REQUIRE(panel.Attach(panelId));
  CHECK(panel.TopLevelWindow(kDialogCaption) == nullptr);
  // The tray waits for the control panel and still answers what is sent to it.
  CHECK(Responsive(callback));

  PressMessageBoxButton(box, IDOK);
  DWORD code = 0;
  REQUIRE(panel.WaitForExit(10000, &code));
  CHECK(code == DWORD(kExitNoGdiplus));

  // The tray goes on: it sees the device go and come back, and pushes again.
  CHECK(tray.Running());
  CHECK(WaitFor([&] { return Responsive(callback); }, 5000));
  REQUIRE(standin::Unplug() == L"");
  CHECK(WaitForIcon(tray, false));
  REQUIRE(standin::Plug() == L"");  // the driver starts with an empty log
  CHECK(WaitForIcon(tray, true));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});
  CHECK(tray.Running());
}
