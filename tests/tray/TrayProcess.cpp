// tests/tray/TrayProcess.cpp
#include "TrayProcess.h"

#include <vector>
#include "StandinClient.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/TrayMenuLayout.h"
#include "tests/support/UserStore.h"
#include "resources/tray/TrayResourceIds.h"

namespace traytest {

using testsupport::FindTopLevelWindows;

namespace {

// The last one the search meets, as the shell's window order lists them.
HWND LastOf(const std::vector<HWND> &windows) {
  return windows.empty() ? nullptr : windows.back();
}

}  // namespace

// Serves both as the default program to start and as the process name by which running trays are
// ended.
const wchar_t kTrayProgram[] = L"VocaroTray.exe";

TrayWindows FindTrayWindows(DWORD processId) {
  TrayWindows windows;
  // Id 0 stands for no process, so both handles stay null without a search.
  if (processId == 0) return windows;
  windows.dialog = LastOf(FindTopLevelWindows(processId, {nullptr, L"#32770", false}));
  windows.callback =
      LastOf(FindTopLevelWindows(processId, {nullptr, L"VocaroFrameworkWindow", false}));
  return windows;
}

int EndRunningTrays() { return testsupport::EndProcessesNamed(kTrayProgram, L"#32770"); }

TrayProcess::TrayProcess(const std::wstring &program, bool endRunning,
                         const std::wstring &desktop) {
  // Has to come before the start: the running trays are matched by program name, so the new one
  // could be ended along with them.
  if (endRunning) EndRunningTrays();
  testsupport::StartOptions options;
  options.inProgramFolder = false;
  options.quotePath = false;
  options.desktop = desktop;
  process_.Start(program, options);
}

TrayProcess::~TrayProcess() {
  if (!Running()) return;
  // An open menu is dismissed before WM_CLOSE goes out. The wait's result is not used: the close
  // is tried either way, and termination is the last resort.
  if (HWND menu = testsupport::VisibleMenu()) testsupport::PressKeys(menu, {VK_ESCAPE});
  testsupport::WaitForNoMenu(2000);
  if (!Close(10000)) process_.Terminate(1);
}

// Fills in whichever handle is still missing. A handle once found is kept even when a later search
// returns null for it, and with both known no search is made.
void TrayProcess::FindWindows() {
  if (windows_.dialog != nullptr && windows_.callback != nullptr) return;
  const TrayWindows found = FindTrayWindows(process_.Id());
  if (found.dialog != nullptr) windows_.dialog = found.dialog;
  if (found.callback != nullptr) windows_.callback = found.callback;
}

HWND TrayProcess::Dialog() {
  // A process that has ended stops the wait early, so null can come back well before the five
  // seconds are over.
  testsupport::WaitFor([&] { FindWindows(); return windows_.dialog != nullptr || !Running(); },
                       5000);
  return windows_.dialog;
}

HWND TrayProcess::CallbackWindow() {
  testsupport::WaitFor([&] { FindWindows(); return windows_.callback != nullptr || !Running(); },
                       5000);
  return windows_.callback;
}

bool TrayProcess::Close(DWORD milliseconds) {
  HWND dialog = Dialog();
  // With no dialog this fails at once, without using `milliseconds`; otherwise that time starts
  // only after the wait in Dialog().
  return dialog != nullptr && process_.Close(dialog, milliseconds);
}

bool WaitForIcon(TrayProcess &tray, bool shown, DWORD milliseconds) {
  HWND callback = tray.CallbackWindow();
  // Without a callback window the answer is false even for `shown` false, so a tray that never
  // came up does not pass for one whose icon is gone.
  return callback != nullptr &&
         testsupport::WaitFor([&] { return testsupport::IconShown(callback) == shown; },
                              milliseconds);
}

std::wstring PlugWithStore(const std::vector<StoredValue> &values) {
  std::wstring error = standin::Plug();
  if (!error.empty()) return error;
  if (!testsupport::DeleteStore()) return L"the store cannot be deleted";
  for (const StoredValue &value : values) {
    if (!testsupport::StoreText(value.first, value.second)) return L"a value cannot be stored";
  }
  // Cleared last, so that the log starts empty after the plugging and the store changes.
  return standin::ClearLog();
}

bool WaitForWatchTick(DWORD milliseconds) {
  // Each look opens the device once itself.
  const auto openings = [] {
    StandinSettings settings;
    return standin::ReadSettings(settings) == L"" ? settings.openings : 0u;
  };
  const unsigned before = openings();
  unsigned looks = 0;
  // Looks are counted to cancel out their own openings. From 10, the first look alone reads 11,
  // which is not above 10 + 1; with a tick in between it reads 12 and the wait ends. A count of 0,
  // as after a failed read, gives false without waiting.
  return before != 0 &&
         testsupport::WaitFor([&] { return openings() > before + ++looks; }, milliseconds, 5);
}

void PostCallback(HWND callback, UINT mouseMessage) {
  PostMessageW(callback, WM_USER + 1, 1, mouseMessage);
}

bool ChooseSettings(HWND callback) {
  // The cursor is placed first because the menu opens where it stands.
  SetCursorPos(400, 300);
  PostCallback(callback, WM_RBUTTONDOWN);
  HWND menu = testsupport::WaitForMenu();
  if (menu == nullptr) return false;
  testsupport::PressKeys(menu, testsupport::KeysToChoose(ID_CONTROL_PANEL));
  return true;
}

void OpenCurves(HWND menu) {
  // The keys that choose the submenu's first curve, without the Enter.
  std::vector<WORD> keys = testsupport::KeysToChoose(ID_CURVE_POP);
  // pop_back on an empty vector is undefined, hence the check.
  if (!keys.empty()) keys.pop_back();
  testsupport::PressKeys(menu, keys);
}

bool Responsive(HWND window, UINT milliseconds) {
  DWORD_PTR result = 0;
  // WM_NULL has no effect on the window. Zero means a timeout or a failed send, so a window
  // already destroyed counts as unresponsive too.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &result) != 0;
}

}  // namespace traytest
