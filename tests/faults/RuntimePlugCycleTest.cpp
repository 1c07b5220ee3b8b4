// tests/faults/RuntimePlugCycleTest.cpp
// Rapid plug cycles: the device is unplugged and plugged again at random
// intervals of a tenth of a poll period to two (fifty cycles in the full form) while the tray
// runs, and in a second run the control panel too, started again after each
// plug when it has closed. The tray's icon changes only as a tick of its
// watch can have found the device; every new driver gets one push, at an
// appearance or at the arrival its plug announced (also when the tray never
// saw the device go), never two; the tray's handles and working set are the
// same afterwards; each control panel closes by itself only once the device
// has gone.
#include <doctest/doctest.h>
#include <windows.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "RuntimeSupport.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/NotificationArea.h"
#include "tests/tray/TrayProcess.h"

using faults::ProcessCounts;

namespace {

// A period longer than this (one poll period and three fifths) surely holds
// a tick of the tray's watch; how many such periods the icon did not follow
// is reported, not asserted.
constexpr DWORD kSureTick = traytest::PollPeriods(8) / 5;
// Room between a tick's open of the device and the icon's change, for a
// loaded machine.
constexpr DWORD kTickToIcon = 250;
// A deadline for what must follow the last unplug and plug.
constexpr DWORD kDeadline = 10000;
// Settling before and after the run: more than two ticks.
constexpr DWORD kSettle = traytest::kQuietPeriod;
// The device's absences and presences: a tenth of a poll period to two periods.
constexpr DWORD kShortestStretch = traytest::PollPeriods(1) / 10;
constexpr DWORD kLongestStretch = traytest::PollPeriods(2);
// How far the resource counts may move over a run.
constexpr long kHandleMargin = 4;
constexpr size_t kWorkingSetMargin = 1024 * 1024;

const std::vector<int> kPianoValues = {6, 5, 4, 5, 6, 5, 6, 7, 6, 5};

// One cycle as the test made it: the device absent from somewhere in
// [unplugBegin, unplugEnd] to somewhere in [plugBegin, plugEnd], present
// from then until the next cycle's unplug.
struct Cycle {
  DWORD unplugBegin = 0, unplugEnd = 0, plugBegin = 0, plugEnd = 0;
  DWORD logRead = 0;  // the driver's log read just before the next unplug
  int pushes = 0;     // whole pushes in that log
  int badPushes = 0;  // requests in it that are not part of a whole push
};

// One change of the icon seen by the sampler: it happened after `before`
// and no later than `seen`.
struct IconChange {
  DWORD before, seen;
  bool shown;
};

// Watches the tray's icon (and the time of every panel's end) from a thread
// of its own while the cycles run.
class IconSampler {
 public:
  explicit IconSampler(HWND callback) : callback_(callback) {
    last_ = testsupport::IconShown(callback_);
    thread_.Start([this] { Loop(); });
  }
  ~IconSampler() { Stop(); }
  IconSampler(const IconSampler &) = delete;
  IconSampler &operator=(const IconSampler &) = delete;

  bool Started() const { return thread_.Started(); }
  bool InitiallyShown() const { return initial_; }
  void Stop() { thread_.Stop(); }
  // Read after Stop.
  const std::vector<IconChange> &Changes() const { return changes_; }
  bool SawMessageBox() const { return sawMessage_; }

 private:
  void Loop() {
    initial_ = last_;
    DWORD before = GetTickCount();
    while (!thread_.Stopping()) {
      const bool shown = testsupport::IconShown(callback_);
      const DWORD seen = GetTickCount();
      if (shown != last_) changes_.push_back({before, seen, shown});
      last_ = shown;
      if (testsupport::FindMessageBox(panel_test::kMessageCaption) != nullptr) sawMessage_ = true;
      before = seen;
      Sleep(5);
    }
  }

  HWND callback_;
  faults::SamplerThread thread_;
  bool last_ = false, initial_ = false, sawMessage_ = false;
  std::vector<IconChange> changes_;
};

// The tick time of the process clock, from a FILETIME of the system clock.
class ClockMap {
 public:
  ClockMap() {
    GetSystemTimeAsFileTime(&file_);
    tick_ = GetTickCount();
  }
  DWORD Tick(const FILETIME &at) const {
    const long long delta = (Value(at) - Value(file_)) / 10000;
    return tick_ + DWORD(delta);
  }

 private:
  static long long Value(const FILETIME &f) {
    return (static_cast<long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
  }
  FILETIME file_;
  DWORD tick_;
};

// Whole pushes of the stored state (Enable 1, Surround 1) in the log; every
// other request counts as bad, except the start of a push at the very end of
// the log: the log may be read while the tray is sending it.
void CountPushes(const std::vector<StandinRequest> &log, Cycle &cycle) {
  const std::vector<testsupport::DriverRequest> push = {
      testsupport::SetEqualizer(kPianoValues), testsupport::SetSurroundLevel(),
      testsupport::SetEffects(0xC), testsupport::Activate()};
  const std::vector<testsupport::DriverRequest> requests = testsupport::RequestsIn(log);
  size_t i = 0;
  while (i < requests.size()) {
    const size_t left = requests.size() - i;
    if (left < push.size() && std::equal(requests.begin() + i, requests.end(), push.begin()))
      break;
    if (i + push.size() <= requests.size() &&
        std::equal(push.begin(), push.end(), requests.begin() + i)) {
      ++cycle.pushes;
      i += push.size();
    } else {
      ++cycle.badPushes;
      ++i;
    }
  }
}

// The icon as the sampler saw it at `t`: 1 shown, 0 hidden, -1 changing then.
int IconAt(const IconSampler &sampler, DWORD t) {
  int state = sampler.InitiallyShown() ? 1 : 0;
  for (const IconChange &c : sampler.Changes()) {
    if (c.seen <= t) {
      state = c.shown ? 1 : 0;
    } else {
      if (c.before < t) return -1;
      break;
    }
  }
  return state;
}

// What the test knows of the device over the run, which ends at `end`.
struct Timeline {
  const std::vector<Cycle> &cycles;
  DWORD end;
  // The device may have been present somewhere in [from, to].
  bool MayBePresent(DWORD from, DWORD to) const {
    if (cycles.empty() || from <= cycles[0].unplugEnd) return true;  // present before the first unplug
    for (size_t i = 0; i < cycles.size(); ++i) {
      const DWORD presentFrom = cycles[i].plugBegin;
      const DWORD presentTo = i + 1 < cycles.size() ? cycles[i + 1].unplugEnd : end;
      if (from <= presentTo && to >= presentFrom) return true;
    }
    return false;
  }
  bool MayBeAbsent(DWORD from, DWORD to) const {
    for (const Cycle &c : cycles)
      if (from <= c.plugEnd && to >= c.unplugBegin) return true;
    return false;
  }
};

struct RunFigures {
  int cycles = 0, appearances = 0, pushes = 0, ambiguous = 0, unpushed = 0;
  int wrongIcon = 0, missedTicks = 0, pushMismatch = 0, badRequests = 0;
  int panelRuns = 0, panelEarlyEnds = 0, panelKeptOpen = 0, panelCrashes = 0;
  DWORD slowestShow = 0, slowestHide = 0;
};

void RunCycles(bool withPanel) {
  const int cycles = faults::FullForm() ? 50 : 8;
  const uint32_t seed = faults::RunSeed();
  CAPTURE(seed);
  faults::Random random(seed);

  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  panel_test::ResetStore({L"Enable=1", L"Surround=1", L"Baud0=6", L"Baud1=5", L"Baud2=4",
                          L"Baud3=5", L"Baud4=6", L"Baud5=5", L"Baud6=6", L"Baud7=7", L"Baud8=6",
                          L"Baud9=5"});
  traytest::TrayProcess tray;
  REQUIRE(traytest::WaitForIcon(tray, true));
  HWND callback = tray.CallbackWindow();
  Sleep(kSettle);  // a fixed settling time before the first count, not a wait for a result
  const ProcessCounts before = faults::CountProcess(tray.Process(), tray.Id());
  REQUIRE(before.handles > 0);

  const ClockMap clock;
  std::vector<std::unique_ptr<panel_test::PanelProcess>> panels;
  std::vector<DWORD> panelStarts;
  std::vector<Cycle> run;
  IconSampler sampler(callback);
  REQUIRE(sampler.Started());
  for (int n = 0; n < cycles; ++n) {
    Cycle c;
    c.unplugBegin = GetTickCount();
    REQUIRE(standin::Unplug() == L"");
    c.unplugEnd = GetTickCount();
    Sleep(random.Between(kShortestStretch, kLongestStretch));
    c.plugBegin = GetTickCount();
    REQUIRE(standin::Plug() == L"");  // a new driver: its log holds this period alone
    c.plugEnd = GetTickCount();
    if (withPanel && (panels.empty() || !panels.back()->Running())) {
      panels.emplace_back(new panel_test::PanelProcess);
      panelStarts.push_back(GetTickCount());
      CHECK(panels.back()->Start());
    }
    Sleep(random.Between(kShortestStretch, kLongestStretch));
    c.logRead = GetTickCount();
    std::vector<StandinRequest> log;
    CHECK(standin::ReadLog(log) == L"");
    CountPushes(log, c);
    run.push_back(c);
  }
  // The device stays for more than two ticks; the icon then shows.
  Sleep(kSettle);
  const DWORD end = GetTickCount();
  sampler.Stop();
  CHECK(traytest::WaitForIcon(tray, true, kDeadline));
  std::vector<StandinRequest> lastLog;
  CHECK(standin::ReadLog(lastLog) == L"");
  Cycle tail;
  CountPushes(lastLog, tail);
  REQUIRE(tray.Running());
  CHECK(faults::Responsive(tray.Dialog()));
  const ProcessCounts after = faults::CountProcess(tray.Process(), tray.Id());

  // After the storm, the last unplug hides the icon and closes every control
  // panel; the last plug shows the icon and brings a whole push.
  const DWORD lastUnplug = GetTickCount();
  REQUIRE(standin::Unplug() == L"");
  CHECK(traytest::WaitForIcon(tray, false, kDeadline));
  int keptOpen = 0;
  for (auto &panel : panels)
    if (!panel->WaitForExit(kDeadline)) ++keptOpen;
  REQUIRE(standin::Plug() == L"");
  CHECK(traytest::WaitForIcon(tray, true, kDeadline));
  Cycle last;
  CountPushes(testsupport::WaitForPushLog(kDeadline), last);
  CHECK(last.pushes == 1);
  CHECK(last.badPushes == 0);

  RunFigures f;
  f.cycles = cycles;
  const Timeline timeline = {run, end};
  // Each change of the icon comes from a tick that found the device so.
  for (const IconChange &change : sampler.Changes()) {
    const DWORD from = change.before > kTickToIcon ? change.before - kTickToIcon : 0;
    const bool possible = change.shown ? timeline.MayBePresent(from, change.seen)
                                       : timeline.MayBeAbsent(from, change.seen);
    if (!possible) ++f.wrongIcon;
    if (change.shown) ++f.appearances;
  }
  // A period longer than a tick ends with the icon as the device is.
  for (size_t i = 0; i < run.size(); ++i) {
    const Cycle &c = run[i];
    const DWORD presentUntil = i + 1 < run.size() ? run[i + 1].unplugBegin : end;
    if (c.plugBegin - c.unplugEnd > kSureTick && IconAt(sampler, c.plugBegin) == 1) ++f.missedTicks;
    if (presentUntil - c.plugEnd > kSureTick && IconAt(sampler, presentUntil) == 0) ++f.missedTicks;
  }
  // Pushes: one for each appearance of the period, and one for the arrival
  // that each plug announces where the tray never saw the device go; never two.
  for (size_t i = 0; i < run.size(); ++i) {
    const Cycle &c = run[i];
    int certain = 0, late = 0;
    for (const IconChange &change : sampler.Changes()) {
      if (!change.shown || change.seen < c.plugBegin) continue;
      if (i + 1 < run.size() && change.before > run[i + 1].unplugEnd) continue;
      if (i + 1 == run.size() && change.before > end) continue;
      if (change.seen + kTickToIcon < c.logRead) {
        ++certain;
      } else {
        ++late;
      }
    }
    f.pushes += c.pushes;
    // A driver present for more than a tick gets its push, whether the tray
    // saw the device go or only heard of its arrival.
    const DWORD presentUntil = i + 1 < run.size() ? run[i + 1].unplugBegin : end;
    if (c.pushes == 0 && late == 0 && presentUntil - c.plugEnd > kSureTick) ++f.unpushed;
    f.badRequests += c.badPushes;
    if (late > 0) ++f.ambiguous;
    if (c.pushes > 1 || c.pushes < certain) ++f.pushMismatch;
  }
  // How long after the device surely came or went the icon followed.
  for (const IconChange &change : sampler.Changes()) {
    const Cycle *latest = nullptr;
    for (const Cycle &c : run)
      if ((change.shown ? c.plugBegin : c.unplugBegin) <= change.seen) latest = &c;
    if (latest == nullptr) continue;
    const DWORD sure = change.shown ? latest->plugEnd : latest->unplugEnd;
    DWORD &slowest = change.shown ? f.slowestShow : f.slowestHide;
    if (change.seen > sure) slowest = std::max(slowest, change.seen - sure);
  }
  f.badRequests += tail.badPushes;
  // Every control panel ended by itself, after an unplug had begun, without
  // a crash; a panel still running at the end counts as kept open.
  f.panelKeptOpen = keptOpen;
  for (size_t k = 0; k < panels.size(); ++k) {
    panel_test::PanelProcess &panel = *panels[k];
    ++f.panelRuns;
    if (panel.Running()) continue;
    if (panel.ExitCode() != 0) ++f.panelCrashes;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, panel.Id());
    FILETIME created, exited, kernel, user;
    const bool timed = process != nullptr && GetProcessTimes(process, &created, &exited, &kernel, &user);
    if (process != nullptr) CloseHandle(process);
    CHECK(timed);
    if (!timed) continue;
    const DWORD exitAt = clock.Tick(exited);
    bool unplugged = lastUnplug > panelStarts[k] && lastUnplug <= exitAt;
    for (const Cycle &c : run)
      if (c.unplugBegin > panelStarts[k] && c.unplugBegin <= exitAt) unplugged = true;
    if (!unplugged) ++f.panelEarlyEnds;
  }

  MESSAGE(std::string(withPanel ? "plug cycles with the tray and the panel: " : "plug cycles with the tray: ")
          << f.cycles << " cycles (seed " << seed << "), " << f.appearances << " appearances, "
          << f.pushes << " pushes, " << f.ambiguous << " read before its push could be counted, "
          << f.wrongIcon << " icon changes no tick can have made, " << f.missedTicks
          << " periods over " << kSureTick << " ms the icon did not follow, " << f.pushMismatch << " pushes not one per appearance or arrival, "
          << f.badRequests << " stray requests, " << f.unpushed
          << " drivers present for more than a tick that got no push; slowest icon " << f.slowestShow << " ms to show, "
          << f.slowestHide << " ms to hide");
  if (withPanel)
    MESSAGE("control panels: " << f.panelRuns << " runs, " << f.panelCrashes << " crashes, "
                               << f.panelEarlyEnds << " ended before any unplug, "
                               << f.panelKeptOpen << " still open after the last unplug");
  MESSAGE("tray before: " << faults::Describe(before));
  MESSAGE("tray after:  " << faults::Describe(after));
  CHECK(f.wrongIcon == 0);
  CHECK(f.pushMismatch == 0);
  CHECK(f.unpushed == 0);
  CHECK(f.badRequests == 0);
  CHECK(tail.pushes <= 1);
  CHECK_FALSE(sampler.SawMessageBox());
  CHECK(f.panelCrashes == 0);
  CHECK(f.panelEarlyEnds == 0);
  CHECK(f.panelKeptOpen == 0);
  CHECK(after.handles >= 0);
  CHECK(after.handles <= before.handles + kHandleMargin);
  CHECK(after.workingSet <= before.workingSet + kWorkingSetMargin);
}

}  // namespace

TEST_CASE("rapid plug cycles with the tray running") { RunCycles(false); }

TEST_CASE("rapid plug cycles with the tray and the control panel running") { RunCycles(true); }

TEST_CASE("the handle count of a process follows its handles") {
  const ProcessCounts before = faults::CountProcess(GetCurrentProcess(), GetCurrentProcessId());
  REQUIRE(before.handles > 0);
  HANDLE events[5];
  for (HANDLE &event : events) event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const ProcessCounts during = faults::CountProcess(GetCurrentProcess(), GetCurrentProcessId());
  for (HANDLE event : events) CloseHandle(event);
  const ProcessCounts after = faults::CountProcess(GetCurrentProcess(), GetCurrentProcessId());
  CHECK(during.handles == before.handles + 5);
  CHECK(after.handles == before.handles);
  CHECK(before.workingSet > 0);
}
