// tests/tray/TrayProcess.h
// A run of the real VocaroTray: started from a path, its two windows (the
// hidden host dialog and the icon's callback window), its icon, and the
// callback the notification area sends it.
#pragma once
#include <windows.h>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/Process.h"
#include "tray/IconOfferSchedule.h"
#include "tray/TrayHostDialog.h"

namespace traytest {

// The tests' waits, in the watch's own period (tray/TrayHostDialog.h).
constexpr DWORD HalfPollPeriods(unsigned halves) { return kDevicePollPeriod * halves / 2; }
constexpr DWORD PollPeriods(unsigned periods) { return kDevicePollPeriod * periods; }
// Two and a half poll periods: more than two ticks of the watch, time enough
// for a push or an icon change that must not come.
constexpr DWORD kQuietPeriod = HalfPollPeriods(5);
// The ticks from an appearance of the device with a refused icon to its
// `offers`-th offer after the first (kIconOfferGaps summed).
constexpr unsigned TicksToOffer(int offers) {
  unsigned ticks = 0;
  for (int i = 0; i < offers; ++i) ticks += kIconOfferGaps[i < kIconOfferGapCount ? i : kIconOfferGapCount - 1];
  return ticks;
}

extern const wchar_t kTrayProgram[];  // "VocaroTray.exe"

// The windows of a tray process; null for one it does not have (yet).
struct TrayWindows {
  HWND dialog = nullptr;    // the host dialog, class "#32770"
  HWND callback = nullptr;  // the icon's callback window, class "VocaroFrameworkWindow"
};
TrayWindows FindTrayWindows(DWORD processId);

// Ends every running VocaroTray (WM_CLOSE to its host dialog, at last
// TerminateProcess); the number there was.
int EndRunningTrays();

// One tray per session: the constructor ends a tray left by someone else
// first, unless `endRunning` is false. The tray starts with the test's
// working folder and its bare path as the command line.
class TrayProcess {
 public:
  // `desktop`: "station\desktop" to start it on, empty for the test's own.
  explicit TrayProcess(const std::wstring &program = kTrayProgram, bool endRunning = true,
                       const std::wstring &desktop = std::wstring());
  ~TrayProcess();  // ends the tray: Esc for an open menu, WM_CLOSE, at last TerminateProcess
  TrayProcess(const TrayProcess &) = delete;
  TrayProcess &operator=(const TrayProcess &) = delete;

  bool Started() const { return process_.Held(); }
  DWORD Id() const { return process_.Id(); }
  // Borrowed: valid while this object lives.
  HANDLE Process() const { return process_.Handle(); }
  // The host dialog and the hidden callback window, once they exist (waits).
  HWND Dialog();
  HWND CallbackWindow();
  bool Running() const { return process_.Running(); }
  // Waits for the process to end; its exit code in `code`.
  bool WaitForExit(DWORD milliseconds, DWORD *code = nullptr) const {
    return process_.WaitForExit(milliseconds, code);
  }
  // WM_CLOSE to the host dialog and waits for the end.
  bool Close(DWORD milliseconds = 10000);

 private:
  void FindWindows();
  testsupport::Process process_;
  TrayWindows windows_;
};

// Waits for the icon of a started tray: its callback window exists and the
// shell has icon 1, or (for `shown` false) no longer has it; by default for
// five poll periods, time for a loaded machine.
bool WaitForIcon(TrayProcess &tray, bool shown, DWORD milliseconds = PollPeriods(5));

// A stored value: its name and its text.
using StoredValue = std::pair<const wchar_t *, const wchar_t *>;
// The device plugged in (its arrival announced), the store holding only
// `values` and the driver's log cleared: empty, or what failed.
std::wstring PlugWithStore(const std::vector<StoredValue> &values = {});

// Waits until a tick of a device watch opens the control device (the
// driver's count of opens grows by more than the asking ones): right after
// it, nearly a whole poll period passes before the next tick.
bool WaitForWatchTick(DWORD milliseconds = HalfPollPeriods(5));

// Posts the notification area's callback for icon 1 with `mouseMessage`.
void PostCallback(HWND callback, UINT mouseMessage);

// Opens the tray's menu at (400, 300) and chooses "Settings", its first item;
// false when no menu opened.
bool ChooseSettings(HWND callback);

// With the tray's menu `menu` open: the keys into its "Equalizer" submenu,
// which opens on its first curve.
void OpenCurves(HWND menu);

// True while the thread of `window` takes sent messages.
bool Responsive(HWND window, UINT milliseconds = 500);

}  // namespace traytest
