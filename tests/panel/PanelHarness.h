// tests/panel/PanelHarness.h
// The control panel's test helpers under the names of the one header they
// came from, for the fault tests that still include it: the control panel's
// own helpers from their headers here, the shared ones from tests/support.
// The panel's tests include the headers they use instead.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "CaptionRendering.h"
#include "skin/GdiplusSession.h"
#include "PanelInput.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "ScreenReading.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScreenCapture.h"
#include "tests/support/UserStore.h"

namespace panel_test {

using testsupport::WaitFor;
using Capture = testsupport::ScreenCapture;
using testsupport::MessageBoxText;
using testsupport::StoreKeyExists;

// A path in the build folder (the bin folder's parent).
inline std::wstring BuildPath(const wchar_t *file) { return testsupport::InBuildFolder(file); }

// A message box of the control panel (of any process), or null.
inline HWND FindMessageBox() { return testsupport::FindMessageBox(kMessageCaption); }

using Request = testsupport::DriverRequest;
using testsupport::Activate;
using testsupport::DescribeRequests;
using testsupport::SetEffects;
using testsupport::SetEqualizer;
using testsupport::SetSurroundLevel;

inline std::vector<StandinRequest> CurrentLog() { return testsupport::ReadDriverLog(); }
inline std::vector<StandinRequest> WaitForPush(DWORD milliseconds = 5000) {
  return testsupport::WaitForPushLog(milliseconds);
}
inline std::wstring DescribeLog(const std::vector<StandinRequest> &log) {
  return testsupport::DescribeRequests(testsupport::RequestsIn(log));
}
inline bool LogEquals(const std::vector<StandinRequest> &log, const std::vector<Request> &expected) {
  return testsupport::RequestsIn(log) == expected;
}

}  // namespace panel_test
