// tests/faults/PanelHostileStoreTest.cpp
// Hostile data in the store, read by the real control panel and the real
// tray: each value under HKCU\Software\Vocaro in turn holds over-long texts,
// an empty text, binary data, REG_MULTI_SZ, REG_DWORD, data of an odd byte
// count, numbers at and beyond the 32-bit ends, band values far outside the
// presets. The control panel opens and draws every case; the band graph shows
// levels beyond -6..+6 at the end of its scale and draws nothing outside its
// band (the pixels around it are those of an ordinary start); a click pushes
// exactly what the store reads and stores it back as decimal texts. The tray
// pushes the same when the device appears, and leaves the store as it was.
//
// With VOCARO_FAULTS_EACH_BAND=1 each band value gets each kind alone;
// otherwise all ten hold ten different kinds at once, rotated.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "PanelFaultSupport.h"
#include "PanelHostileStore.h"
#include "StandinClient.h"
#include "tests/panel/PanelInput.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/panel/ScreenReading.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/ScreenCapture.h"
#include "tests/support/UserStore.h"
#include "tests/tray/TrayProcess.h"

using namespace panel_test;
using namespace faults;
using namespace testsupport;

namespace {

// The graph's band, where its bars are drawn: canvas (220, 220)-(620, 380).
// Everything right of the side panel (x >= 200) outside it must look as in an
// ordinary start; left of it lie the switches, which show the stored state.
const RECT kGraphBand = {220, 220, 620, 380};

bool EachBandAlone() { return EnvironmentNumber(L"VOCARO_FAULTS_EACH_BAND", 0) != 0; }

struct Figures {
  int tried = 0, crashes = 0, hangs = 0, lost = 0, drawnOutside = 0;
};

// The raw type and bytes of a stored value; false when it is missing.
bool RawValue(const std::wstring &name, DWORD &type, std::vector<unsigned char> &data) {
  return ReadRegistryValue(HKEY_CURRENT_USER, kUserStorePath, name.c_str(), type, data);
}

}  // namespace

TEST_CASE("hostile stored data: the control panel opens, draws within its widgets and pushes what the store reads") {
  REQUIRE(standin::Plug() == L"");

  // The picture of an ordinary start, to compare the graph's surroundings with.
  const HostileCase ordinary = {"ordinary", {}};
  ScreenCapture reference;
  {
    WriteCase(ordinary);
    PanelProcess panel;
    REQUIRE(panel.Start());
    REQUIRE(panel.WaitForWindow());
    BringToTop(panel.Window());
    const std::vector<int> levels = GraphShown(ParsedFor(ordinary));
    REQUIRE(WaitForGraph(panel.Window(), levels) == levels);
    REQUIRE(reference.Take(panel.Window()));
    REQUIRE(panel.Close());
  }
  const RECT right = {200, 0, reference.Width(), reference.Height()};

  Figures figures;
  for (const HostileCase &c : HostileCases(EachBandAlone())) {
    CAPTURE(c.name);
    ++figures.tried;
    const ParsedState parsed = ParsedFor(c);
    WriteCase(c);
    REQUIRE(standin::ClearLog() == L"");

    PanelProcess panel;
    REQUIRE(panel.Start());
    if (!panel.WaitForWindow()) {
      ++(panel.Running() ? figures.hangs : figures.crashes);
      FAIL_CHECK("no window; exit code " << panel.ExitCode());
      continue;
    }
    BringToTop(panel.Window());

    const std::vector<int> levels = GraphShown(parsed);
    CHECK(WaitForGraph(panel.Window(), levels) == levels);
    ScreenCapture capture;
    REQUIRE(capture.Take(panel.Window()));
    long differing = 0;
    if (!SameOutside(reference, capture, right, kGraphBand, &differing)) ++figures.drawnOutside;
    CHECK(differing == 0);
    CHECK(ToggleShown(capture, 30, 40) == (parsed.enable == 1 ? 1 : 0));
    CHECK(ToggleShown(capture, 30, 100) == (parsed.surround == 1 ? 1 : 0));

    // A click on the graph changes nothing and pushes the whole state.
    const Point at = GraphPoint();
    Click(panel.Canvas(), at.x, at.y);
    const std::vector<DriverRequest> log = WaitForPush();
    const std::vector<DriverRequest> push = PushFor(parsed);
    CHECK(DescribeRequests(log) == DescribeRequests(push));
    const Store stored = ReadStore();
    const Store expected = StoreAfterApply(c, parsed);
    CHECK(DescribeStore(stored) == DescribeStore(expected));
    if (log != push || DescribeStore(stored) != DescribeStore(expected)) ++figures.lost;

    if (!panel.Running()) {
      ++figures.crashes;
      FAIL_CHECK("ended by itself; exit code " << panel.ExitCode());
      continue;
    }
    if (!panel.Close()) {
      ++figures.hangs;
      FAIL_CHECK("does not close");
    }
  }
  MESSAGE("control panel: " << figures.tried << " cases, " << figures.crashes << " crashes, "
                            << figures.hangs << " hangs, " << figures.lost << " values lost, "
                            << figures.drawnOutside << " drawn outside the graph");
}

TEST_CASE("hostile stored data: the tray pushes what the store reads and leaves it as it was") {
  REQUIRE(standin::Plug() == L"");
  Figures figures;
  for (const HostileCase &c : HostileCases(EachBandAlone())) {
    CAPTURE(c.name);
    ++figures.tried;
    WriteCase(c);
    REQUIRE(standin::ClearLog() == L"");

    traytest::TrayProcess tray;
    REQUIRE(tray.Started());
    const std::vector<DriverRequest> log = WaitForPush();
    const std::vector<DriverRequest> push = PushFor(ParsedFor(c));
    CHECK(DescribeRequests(log) == DescribeRequests(push));
    bool same = log == push;
    for (const auto &v : c.values) {
      DWORD type = 0;
      std::vector<unsigned char> data;
      const bool present = RawValue(v.first, type, data);
      CHECK(present);
      CHECK(type == v.second->type);
      CHECK(data == v.second->data);
      same = same && present && type == v.second->type && data == v.second->data;
    }
    if (!same) ++figures.lost;
    if (!tray.Running()) {
      ++figures.crashes;
      FAIL_CHECK("the tray ended by itself");
      continue;
    }
    if (!tray.Close()) {
      ++figures.hangs;
      FAIL_CHECK("the tray does not close");
    }
  }
  MESSAGE("tray: " << figures.tried << " cases, " << figures.crashes << " crashes, "
                   << figures.hangs << " hangs, " << figures.lost << " values lost");
}
