// tests/faults/RuntimeVanishTest.cpp
// The device fails in the middle of a push, at every position of it: the
// stand-in driver refuses every request after the first n (reject), or also
// removes the control device as if unplugged (vanish). Pushed from the
// control panel's click, the tray's menu and the tray's device watch. Neither
// program crashes or hangs, the store holds what was stored before the
// failure, and once the device is back the next push carries the whole state.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "RuntimeSupport.h"
#include "resources/tray/TrayResourceIds.h"
#include "tests/panel/PanelInput.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/TrayMenuLayout.h"
#include "tests/tray/TrayProcess.h"

using faults::HeldDevice;
using testsupport::DriverRequest;

namespace {

struct Mode {
  unsigned code;
  const char *name;
};
const Mode kModes[] = {{STANDIN_FAIL_REJECT, "reject"}, {STANDIN_FAIL_VANISH, "vanish"}};

const std::vector<int> kFlatValues = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
const std::vector<int> kRockValues = {7, 6, 5, 4, 3, 3, 4, 5, 6, 7};
const std::vector<int> kJazzValues = {6, 5, 4, 5, 3, 3, 4, 5, 6, 7};
const std::vector<int> kPianoValues = {6, 5, 4, 5, 6, 5, 6, 7, 6, 5};
constexpr int kRockPreset = 2;
constexpr int kJazzPreset = 4;

// Figures of the whole file, reported at its end.
struct Figures {
  int cases = 0;
  int crashes = 0;
  int hangs = 0;
  int valuesLost = 0;
};
Figures figures;

std::vector<std::wstring> Assignments(const wchar_t *enable, const wchar_t *surround,
                                      const std::vector<int> &values) {
  std::vector<std::wstring> list = {std::wstring(L"Enable=") + enable,
                                    std::wstring(L"Surround=") + surround};
  for (size_t i = 0; i < values.size(); ++i)
    list.push_back(L"Baud" + std::to_wstring(i) + L"=" + std::to_wstring(values[i]));
  return list;
}

// The log equals `expected`, the first `accepted` taken by the driver and the
// rest refused.
bool LogMatches(const std::vector<StandinRequest> &log,
                const std::vector<DriverRequest> &expected, size_t accepted) {
  if (log.size() != expected.size()) return false;
  for (size_t i = 0; i < log.size(); ++i) {
    const DriverRequest &e = expected[i];
    if (log[i].code != e.code || log[i].size != e.bytes.size()) return false;
    if (log[i].accepted != (i < accepted ? 1u : 0u)) return false;
    if (!e.bytes.empty() && std::memcmp(log[i].data, e.bytes.data(), e.bytes.size()) != 0)
      return false;
  }
  return true;
}

// The log once it holds `count` requests (or what it holds at the deadline).
std::vector<StandinRequest> WaitForRequests(const HeldDevice &device, size_t count,
                                            DWORD milliseconds = 5000) {
  std::vector<StandinRequest> log;
  testsupport::WaitFor([&] { return device.ReadLog(log) && log.size() >= count; }, milliseconds);
  return log;
}

// Counts a lost value when the store differs from `expected`.
void CheckStore(const panel_test::Store &expected) {
  const panel_test::Store stored = panel_test::ReadStore();
  CAPTURE(panel_test::DescribeStore(stored));
  CAPTURE(panel_test::DescribeStore(expected));
  const bool same = stored.size() == expected.size() && [&] {
    for (size_t i = 0; i < stored.size(); ++i)
      if (stored[i].present != expected[i].present || stored[i].text != expected[i].text)
        return false;
    return true;
  }();
  if (!same) ++figures.valuesLost;
  CHECK(same);
}

// Arms the failure: after `n` more requests the driver fails as `mode` says.
void ArmFailure(unsigned n, const Mode &mode) {
  REQUIRE(standin::ClearLog() == L"");
  REQUIRE(standin::FailAfter(n, mode.code) == L"");
}

}  // namespace

TEST_CASE("the control panel's push fails at every position; the next click carries the whole state") {
  traytest::EndRunningTrays();
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  const std::vector<DriverRequest> rockPush = {testsupport::SetEqualizer(kRockValues),
                                               testsupport::SetSurroundLevel(),
                                               testsupport::SetEffects(0xC), testsupport::Activate()};
  for (const Mode &mode : kModes) {
    for (unsigned n = 0; n < rockPush.size(); ++n) {
      CAPTURE(std::string(mode.name));
      CAPTURE(n);
      ++figures.cases;
      const auto before = Assignments(L"1", L"1", kFlatValues);
      panel_test::ResetStore(before);
      panel_test::PanelProcess panel;
      REQUIRE(panel.Start());
      REQUIRE(panel.WaitForWindow());
      HeldDevice device;
      REQUIRE(device.Open());
      ArmFailure(n, mode);

      panel_test::Click(panel.Canvas(), panel_test::PresetPoint(kRockPreset).x,
                        panel_test::PresetPoint(kRockPreset).y);
      // Every request of the push is tried; a refused one does not stop the rest.
      const std::vector<StandinRequest> log = WaitForRequests(device, rockPush.size());
      CAPTURE(faults::DescribeLog(log));
      CHECK(LogMatches(log, rockPush, n));
      // The stores do not depend on the requests: the whole new state is stored.
      const auto rock = Assignments(L"1", L"1", kRockValues);
      CheckStore(panel_test::ExpectedStore(rock, {}));

      if (mode.code == STANDIN_FAIL_REJECT) {
        // Still there and still answering: the device opens, the requests fail.
        CHECK_FALSE(panel.WaitForExit(1500));
        CHECK(testsupport::FindMessageBox(panel_test::kMessageCaption) == nullptr);
        if (!faults::Responsive(panel.Window())) ++figures.hangs;
        CHECK(faults::Responsive(panel.Window()));
        REQUIRE(standin::SetReject(false) == L"");
        REQUIRE(standin::ClearLog() == L"");
        panel_test::Click(panel.Canvas(), panel_test::PresetPoint(kJazzPreset).x,
                          panel_test::PresetPoint(kJazzPreset).y);
        const std::vector<StandinRequest> next = WaitForRequests(device, 4);
        CAPTURE(faults::DescribeLog(next));
        CHECK(LogMatches(next,
                         {testsupport::SetEqualizer(kJazzValues), testsupport::SetSurroundLevel(),
                          testsupport::SetEffects(0xC), testsupport::Activate()},
                         4));
        CheckStore(panel_test::ExpectedStore(Assignments(L"1", L"1", kJazzValues), {}));
        CHECK(panel.Close());
      } else {
        // Gone: the device check ends the window quietly within about a second.
        bool sawMessage = false;
        const bool ended = testsupport::WaitFor(
            [&] {
              if (testsupport::FindMessageBox(panel_test::kMessageCaption) != nullptr)
                sawMessage = true;
              return !panel.Running();
            },
            5000);
        CHECK(ended);
        CHECK_FALSE(sawMessage);
        if (ended && panel.ExitCode() != 0) ++figures.crashes;
        CHECK(panel.ExitCode() == 0);
        CheckStore(panel_test::ExpectedStore(rock, {}));
        device.Close();
        REQUIRE(standin::Plug() == L"");  // a driver of its own again, with an empty log
        panel_test::PanelProcess again;
        REQUIRE(again.Start());
        REQUIRE(again.WaitForWindow());
        panel_test::Click(again.Canvas(), panel_test::GraphPoint().x, panel_test::GraphPoint().y);
        const std::vector<StandinRequest> next = testsupport::WaitForPushLog();
        CAPTURE(faults::DescribeLog(next));
        CHECK(LogMatches(next, rockPush, 4));
        CheckStore(panel_test::ExpectedStore(rock, {}));
        CHECK(again.Close());
      }
    }
  }
  REQUIRE(standin::SetReject(false) == L"");
}

namespace {

// The stored switches as the tray's push reads them.
struct Switches {
  bool boost;
  bool surround;
};

// The push of the tray's device watch for the stored state.
std::vector<DriverRequest> WatchPush(const Switches &s, const std::vector<int> &values) {
  std::vector<DriverRequest> push;
  if (s.boost) push.push_back(testsupport::SetEqualizer(values));
  if (s.surround) push.push_back(testsupport::SetSurroundLevel());
  push.push_back(testsupport::SetEffects((s.boost ? 0x4u : 0u) | (s.surround ? 0x8u : 0u)));
  push.push_back(testsupport::Activate());
  return push;
}

std::vector<std::wstring> TrayAssignments(const Switches &s) {
  return Assignments(s.boost ? L"1" : L"0", s.surround ? L"1" : L"0", kPianoValues);
}

// Unplugs and plugs the device again and checks that the tray's push on the
// appearance carries the whole stored state.
void CheckPushOnReturn(traytest::TrayProcess &tray, const Switches &stored, bool alreadyGone) {
  if (!alreadyGone) REQUIRE(standin::Unplug() == L"");
  CHECK(traytest::WaitForIcon(tray, false));
  REQUIRE(standin::Plug() == L"");  // the driver starts with an empty log
  CHECK(traytest::WaitForIcon(tray, true));
  const std::vector<StandinRequest> push = testsupport::WaitForPushLog();
  CAPTURE(faults::DescribeLog(push));
  CHECK(LogMatches(push, WatchPush(stored, kPianoValues), WatchPush(stored, kPianoValues).size()));
}

void CheckTrayAlive(traytest::TrayProcess &tray) {
  if (!tray.Running()) ++figures.crashes;
  REQUIRE(tray.Running());
  if (!faults::Responsive(tray.Dialog())) ++figures.hangs;
  CHECK(faults::Responsive(tray.Dialog()));
}

}  // namespace

TEST_CASE("the tray's menu push fails at every position; the push on the device's return carries the whole state") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  Switches stored = {false, false};
  panel_test::ResetStore(TrayAssignments(stored));
  REQUIRE(standin::ClearLog() == L"");
  traytest::TrayProcess tray;
  REQUIRE(traytest::WaitForIcon(tray, true));
  testsupport::WaitForPush();
  HWND callback = tray.CallbackWindow();

  int round = 0;
  for (const Mode &mode : kModes) {
    for (unsigned n = 0; n < 3; ++n) {
      CAPTURE(std::string(mode.name));
      CAPTURE(n);
      ++figures.cases;
      const bool chooseBoost = (round++ % 2) == 0;
      HeldDevice device;
      REQUIRE(device.Open());
      ArmFailure(n, mode);

      SetCursorPos(400, 300);
      traytest::PostCallback(callback, WM_RBUTTONDOWN);
      HWND menu = testsupport::WaitForMenu();
      REQUIRE(menu != nullptr);
      testsupport::PressKeys(
          menu, testsupport::KeysToChoose(chooseBoost ? ID_ENABLE_BOOST : ID_ENABLE_SURROUND));
      if (chooseBoost) {
        stored.boost = !stored.boost;
      } else {
        stored.surround = !stored.surround;
      }
      const std::vector<DriverRequest> menuPush = {
          testsupport::SetSurroundLevel(),
          testsupport::SetEffects((stored.boost ? 0x4u : 0u) | (stored.surround ? 0x8u : 0u)),
          testsupport::Activate()};
      const std::vector<StandinRequest> log = WaitForRequests(device, menuPush.size());
      CAPTURE(faults::DescribeLog(log));
      CHECK(LogMatches(log, menuPush, n));
      CHECK(testsupport::WaitForNoMenu());
      // The switched value was stored before the push; nothing else changed.
      CheckStore(panel_test::ExpectedStore(TrayAssignments(stored), {}));
      CheckTrayAlive(tray);

      device.Close();
      CheckPushOnReturn(tray, stored, mode.code == STANDIN_FAIL_VANISH);
      CheckStore(panel_test::ExpectedStore(TrayAssignments(stored), {}));
      CheckTrayAlive(tray);
    }
  }
  REQUIRE(standin::SetReject(false) == L"");
}

TEST_CASE("the tray's push on the device's appearance fails at every position; the next appearance pushes the whole state") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  const Switches stored = {true, true};
  panel_test::ResetStore(TrayAssignments(stored));
  REQUIRE(standin::ClearLog() == L"");
  traytest::TrayProcess tray;
  REQUIRE(traytest::WaitForIcon(tray, true));
  testsupport::WaitForPush();
  const std::vector<DriverRequest> push = WatchPush(stored, kPianoValues);

  for (const Mode &mode : kModes) {
    for (unsigned n = 0; n < push.size(); ++n) {
      CAPTURE(std::string(mode.name));
      CAPTURE(n);
      ++figures.cases;
      REQUIRE(standin::Unplug() == L"");
      REQUIRE(traytest::WaitForIcon(tray, false));
      std::unique_ptr<HeldDevice> held;
      {
        // The tray's watch waits while the device comes back and the failure
        // is armed, so that its next tick is the one that finds the device.
        faults::HeldThread still(faults::WindowThread(tray.Dialog()));
        REQUIRE(still.Held());
        REQUIRE(standin::Plug() == L"");
        held.reset(new HeldDevice);
        REQUIRE(held->Open());
        ArmFailure(n, mode);
      }
      HeldDevice &device = *held;
      const std::vector<StandinRequest> log = WaitForRequests(device, push.size());
      CAPTURE(faults::DescribeLog(log));
      CHECK(LogMatches(log, push, n));
      // The watch stores nothing.
      CheckStore(panel_test::ExpectedStore(TrayAssignments(stored), {}));
      CheckTrayAlive(tray);
      if (mode.code == STANDIN_FAIL_REJECT) {
        // The device still opens: the tray keeps its icon and pushes no more.
        CHECK(testsupport::IconShown(tray.CallbackWindow()));
        CHECK_FALSE(testsupport::WaitFor(
            [&] {
              std::vector<StandinRequest> now;
              return device.ReadLog(now) && now.size() > push.size();
            },
            traytest::kQuietPeriod));
      }
      device.Close();
      CheckPushOnReturn(tray, stored, mode.code == STANDIN_FAIL_VANISH);
      CheckTrayAlive(tray);
    }
  }
  REQUIRE(standin::SetReject(false) == L"");
  MESSAGE("device failing in a push: " << figures.cases << " cases, " << figures.crashes
                                       << " crashes, " << figures.hangs << " hangs, "
                                       << figures.valuesLost << " values lost");
}
