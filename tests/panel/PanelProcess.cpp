// tests/panel/PanelProcess.cpp
#include "PanelProcess.h"

#include "StandinClient.h"
#include "tests/support/Poll.h"
#include "tests/support/TopLevelWindows.h"

namespace panel_test {

namespace {
const int kCanvasId = 1000;  // the static control of dialog template 102
}  // namespace

const wchar_t kDialogCaption[] = L"VocaroCPL - Control Panel For Vocaro";
const wchar_t kMessageCaption[] = L"VocaroCPL";

// The last field, false, lets a hidden dialog match too; WaitForWindow passes true and so holds
// out for a visible one.
HWND FindDialogOf(DWORD processId) {
  return testsupport::FindTopLevelWindow(processId, {kDialogCaption, nullptr, false});
}

bool WaitForAnotherOpen(DWORD milliseconds) {
  unsigned last = 0;
  bool first = true;
  return testsupport::WaitFor(
      [&] {
        StandinSettings settings;
        if (standin::ReadSettings(settings) != L"") return false;
        // This poll's own read adds one to the count, so only a larger rise is someone else's:
        // after 7, a reading of 8 is ours alone, 9 is another open. The first reading has nothing
        // to compare with and only sets the baseline.
        const bool another = !first && settings.openings > last + 1;
        first = false;
        last = settings.openings;
        return another;
      },
      milliseconds, 1);
}

bool PanelProcess::Start() { return process_.Start(program_); }

// Also false when the dialog appears without the canvas control; Window() is then set while
// Canvas() is null.
bool PanelProcess::WaitForWindow(DWORD milliseconds) {
  window_ = process_.WaitForWindow({kDialogCaption, nullptr, true}, milliseconds);
  canvas_ = window_ != nullptr ? GetDlgItem(window_, kCanvasId) : nullptr;
  return canvas_ != nullptr;
}

}  // namespace panel_test
