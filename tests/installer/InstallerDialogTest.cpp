// The installer's dialog in this test program, with the system inputs the
// prefix cannot give: systems before Windows 2000, Windows 2000 under WoW64,
// and the bare Simplified Chinese language 0x0004 (built with
// EXPECT_SIMPLIFIED for the Simplified Chinese prefix). A watcher thread
// reads the window and closes what it shows.
#include <doctest/doctest.h>
#include <windows.h>
#include <commctrl.h>
#include <string>
#include "StandinClient.h"
#include "WideText.h"
#include "core/KernelHandle.h"
#include "installer/InstallerDialog.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/PrefixLanguage.h"
#include "tests/support/TopLevelWindows.h"

using testsupport::FindMessageBox;
using testsupport::MessageBoxText;
using testsupport::PressMessageBoxButton;
using testsupport::WindowText;

namespace {

// Runs InstallerDialog modally on the test's thread while WatchDialog, on a second one, polls for
// its window, reads the controls and closes what is shown. A Watch carries closeWhenReady in and
// the texts out; the test reads them only after RunDialog has waited for the watcher. A refused
// system ends the watch at the message box, an accepted one at the enabled button. The system the
// dialog sees comes from CodeValue and Wow64Value, which have to be set before each run.
struct Watch {
  bool closeWhenReady = false;  // close the dialog once its button is enabled
  HWND dialog = nullptr;
  std::wstring boxText;
  int boxPosition = -1;
  std::wstring log;
  std::wstring group;
  std::wstring button;
  bool buttonEnabled = false;
};

DWORD WINAPI WatchDialog(void *context) {
  Watch &watch = *static_cast<Watch *>(context);
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 20000) {
    if (!watch.dialog) {
      HWND window = FindWindowW(L"#32770", L"Vocaro Install Tool");
      DWORD pid = 0;
      if (window) GetWindowThreadProcessId(window, &pid);
      // The title alone could belong to an installer running in another process. Without a window
      // pid stays 0, which is never this process.
      if (pid == GetCurrentProcessId()) watch.dialog = window;
    }
    HWND box = FindMessageBox(L"VocaroInstaller", GetCurrentProcessId(), true);
    if (box && watch.dialog) {
      // Position and log are read while the box still holds the dialog open; once it is pressed
      // the dialog may be gone.
      watch.boxPosition =
          static_cast<int>(SendMessageW(GetDlgItem(watch.dialog, 1003), PBM_GETPOS, 0, 0));
      watch.log = WindowText(GetDlgItem(watch.dialog, 1002));
      watch.boxText = MessageBoxText(box);
      PressMessageBoxButton(box);
      return 0;
    }
    if (watch.dialog && watch.closeWhenReady && IsWindowEnabled(GetDlgItem(watch.dialog, 1001))) {
      watch.log = WindowText(GetDlgItem(watch.dialog, 1002));
      watch.group = WindowText(GetDlgItem(watch.dialog, 1000));
      watch.button = WindowText(GetDlgItem(watch.dialog, 1001));
      watch.buttonEnabled = true;
      // Posted, not sent, so the watcher can end without waiting for the dialog to handle it.
      PostMessageW(watch.dialog, WM_COMMAND, IDCANCEL, 0);
      return 0;
    }
    Sleep(10);
  }
  // Never leave the dialog waiting for a person.
  if (watch.dialog) PostMessageW(watch.dialog, WM_COMMAND, IDCANCEL, 0);
  return 1;
}

// Runs the dialog modally with the watcher beside it; the dialog's result.
INT_PTR RunDialog(const InstallerEnvironment &environment, Watch &watch) {
  // Started before DoModal, which does not return until the dialog has been closed.
  KernelHandle thread(CreateThread(nullptr, 0, WatchDialog, &watch, 0, nullptr));
  REQUIRE(thread);
  InstallerDialog dialog(environment);
  INT_PTR result = dialog.DoModal();
  // The watcher writes to the caller's Watch, so it must have ended before that goes. It gives up
  // after 20 seconds, well within these 30.
  WaitForSingleObject(thread.Get(), 30000);
  return result;
}

// The fakes below take no arguments, so the case reaches them through these two; they change only
// between runs.
OsVersionCode CodeValue;
bool Wow64Value;
OsVersionCode FakeCode() { return CodeValue; }
bool FakeWow64() { return Wow64Value; }

}  // namespace

#ifndef EXPECT_SIMPLIFIED

TEST_CASE("systems before Windows 2000 and 2000/XP under WoW64 are refused after the OS line") {
  struct Case { OsVersionCode code; bool wow64; };
  // The first five are refused for their version without WoW64; the last two pair a version the
  // check line names with WoW64.
  const Case cases[] = {
      {OS_UNKNOWN, false}, {OS_WIN95, false}, {OS_WIN98, false}, {OS_WINME, false},
      {OS_WINNT4, false},  {OS_WIN2000, true}, {OS_WINXP, true},
  };
  for (const Case &c : cases) {
    CAPTURE(static_cast<int>(c.code));
    CodeValue = c.code;
    Wow64Value = c.wow64;
    // A new Watch for each run: the watcher looks for a window only while dialog is null, and an
    // old one would keep the handle and texts of the run before.
    Watch watch;
    INT_PTR result = RunDialog({UiLanguage::English, FakeCode, FakeWow64}, watch);
    // After pressing the box the watcher sends no close, so here the dialog ends itself with
    // IDCANCEL.
    CHECK(result == IDCANCEL);
    CHECK(watch.boxText ==
          L"Unsupported operation system version, please download current one.");
    CHECK(watch.boxPosition == 50);
    CHECK(watch.log == L"Check Version : Windows 2000 | XP (32 Bits )\r\nCheck OS : Fail.\r\n");
  }
}

TEST_CASE("a later Windows passes with the Vista/7 description") {
  REQUIRE(standin::RegisterHeadsets() == L"");
  CodeValue = OS_LATER;
  Wow64Value = false;
  Watch watch;
  watch.closeWhenReady = true;
  CHECK(RunDialog({UiLanguage::English, FakeCode, FakeWow64}, watch) == IDCANCEL);
  CHECK(watch.boxText == L"");
  // Found at 0: the log must begin with these two lines, whatever the later checks add.
  CHECK(watch.log.find(L"Check Version : Windows Vista | 7 (32 Bits )\r\nCheck OS : OK.\r\n") == 0);
  CHECK(watch.buttonEnabled);
}

#else

TEST_CASE("the bare language 0x0004 gives the dialog its Simplified Chinese texts") {
  REQUIRE(testsupport::kPrefixLanguage.shown == UiLanguage::SimplifiedChinese);
  REQUIRE(GetACP() == testsupport::kPrefixLanguage.codePage);
  // The log expected below ends with the device found, which needs the headsets registered.
  REQUIRE(standin::RegisterHeadsets() == L"");
  CodeValue = OS_WIN7;
  Wow64Value = false;
  Watch watch;
  watch.closeWhenReady = true;
  RunDialog({UiLanguageForLangId(0x0004), FakeCode, FakeWow64}, watch);
  CHECK(watch.group == L"处理状态");
  CHECK(watch.button == L"安装");
  CHECK(watch.log == L"检查版本 : Windows Vista | 7 (32 Bits )\r\n检查作业系统 : OK.\r\n"
                     L"检查安装包 : Not Install.\r\n检查装置 : Found.\r\n");

  // The same language on a refused system, for the text of the message box.
  CodeValue = OS_WIN98;
  Watch refused;
  RunDialog({UiLanguageForLangId(0x0004), FakeCode, FakeWow64}, refused);
  CHECK(refused.boxText == L"未支援的作业系统版本，请下载正确的封装。");
}

#endif
