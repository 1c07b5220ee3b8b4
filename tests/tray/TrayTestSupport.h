// tests/tray/TrayTestSupport.h
// The tray's test helpers under the names of the one header they came from,
// for the fault tests that still include it: the tray's own helpers from
// their headers here, the shared ones from tests/support. The tray's tests
// include the headers they use instead.
#pragma once
#include <windows.h>
#include <string>
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TempFolder.h"

namespace traytest {

// As testsupport::WaitFor, five seconds unless told otherwise.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds = 5000) {
  return testsupport::WaitFor(condition, milliseconds);
}

using testsupport::IconShown;
using testsupport::MakeTempFolder;
using testsupport::PressKeys;
using testsupport::WaitForMenu;
using testsupport::WaitForNoMenu;
using testsupport::WaitForPush;

inline std::wstring ProgramFolder() { return testsupport::ThisProgramFolder(); }
// Ends every running VocaroTray; the number there was.
inline int EndRunningTrays() { return testsupport::EndProcessesNamed(kTrayProgram, L"#32770"); }

}  // namespace traytest
