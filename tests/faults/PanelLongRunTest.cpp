// tests/faults/PanelLongRunTest.cpp
// The real control panel left open for a long run: its canvas repaints every
// 200 ms (the emblem asks for it on every tick), its device check runs every
// second, and a click arrives every second. Its GDI objects, USER objects,
// handles, working set and private memory (where the GDI+ objects live) are
// the same at the end as after the warm-up: nothing leaks per paint, per tick
// or per click. Every click's push matches what it stored.
//
// The run lasts VOCARO_FAULTS_LONG_SECONDS seconds (25 unless set; the full
// form, scripts/faults-long, sets 600).
#include <doctest/doctest.h>
#include <windows.h>
#include <cstdio>
#include <string>
#include <vector>
#include "PanelFaultSupport.h"
#include "StandinClient.h"
#include "tests/panel/PanelInput.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/ScreenCapture.h"

using namespace panel_test;
using namespace faults;
using namespace testsupport;

namespace {

// Margins for what the system allocates on its own (a cached font, a heap
// that grows by a page): far below one leaked object per paint or per click.
constexpr long kObjectMargin = 3;
constexpr size_t kWorkingSetMargin = 3u << 20;
constexpr size_t kPrivateMargin = 2u << 20;
// A count taken while a paint runs holds that paint's bitmaps, surfaces and
// fonts as well.
constexpr long kPaintMargin = 8;

// The lowest of a few counts 150 ms apart: the counts between paints.
ResourceCounts SettledCounts(HANDLE process, DWORD pid) {
  ResourceCounts low = CountResources(process, pid);
  for (int i = 0; i < 6; ++i) {
    Sleep(150);
    const ResourceCounts c = CountResources(process, pid);
    if (c.gdiObjects < low.gdiObjects) low.gdiObjects = c.gdiObjects;
    if (c.userObjects < low.userObjects) low.userObjects = c.userObjects;
    if (c.handles < low.handles) low.handles = c.handles;
    if (c.workingSet < low.workingSet) low.workingSet = c.workingSet;
    if (c.privateBytes < low.privateBytes) low.privateBytes = c.privateBytes;
  }
  return low;
}

// The emblem's 80 x 80 pixels at (20, h - 100): which frame shows.
uint32_t EmblemSignature(const ScreenCapture &capture) {
  uint32_t hash = 2166136261u;
  const int top = capture.Height() - 100;
  for (int y = top; y < top + 80 && y < capture.Height(); y += 4)
    for (int x = 20; x < 100; x += 4) hash = (hash ^ capture.At(x, y)) * 16777619u;
  return hash;
}

int Number(const Store &store, const wchar_t *name, int fallback) {
  for (const StoredValue &v : store)
    if (v.present && lstrcmpW(v.name, name) == 0) return _wtoi(v.text.c_str());
  return fallback;
}

// The push that the stored state means (the panel writes plain decimal texts).
std::vector<DriverRequest> PushFor(const Store &store) {
  std::vector<DriverRequest> push;
  const bool boost = Number(store, L"Enable", 0) == 1;
  const bool surround = Number(store, L"Surround", 0) != 0;
  if (boost) {
    std::vector<int> values;
    for (int band = 0; band < 10; ++band)
      values.push_back(Number(store, (L"Baud" + std::to_wstring(band)).c_str(), 4));
    push.push_back(SetEqualizer(values));
  }
  if (surround) push.push_back(SetSurroundLevel());
  push.push_back(SetEffects((boost ? 0x4u : 0u) | (surround ? 0x8u : 0u)));
  push.push_back(Activate());
  return push;
}

// The clicks of the run, in turn: every widget that takes clicks.
Point ClickAt(long n) {
  switch (n % 5) {
    case 0: return PresetPoint(int((n / 5) % 8));
    case 1: return GraphPoint();
    case 2: return SurroundTogglePoint();
    case 3: return BoostTogglePoint();
    default: break;
  }
  return PresetPoint(int((n / 5 + 3) % 10));  // 8 and 9 are the empty cells
}

}  // namespace

TEST_CASE("a long run: no leak per paint, per tick or per click") {
  const long seconds = EnvironmentNumber(L"VOCARO_FAULTS_LONG_SECONDS", 25);
  REQUIRE(standin::Plug() == L"");
  ResetStore({L"Enable=1", L"Surround=0"});

  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  BringToTop(panel.Window());

  long clicks = 0, badPushes = 0;
  auto clickOnce = [&] {
    REQUIRE(standin::ClearLog() == L"");
    const Point at = ClickAt(clicks++);
    Click(panel.Canvas(), at.x, at.y);
    const std::vector<DriverRequest> log = WaitForPush();
    const std::vector<DriverRequest> expected = PushFor(ReadStore());
    if (log != expected) {
      ++badPushes;
      MESSAGE("click " << clicks << ": pushed " << DescribeRequests(log) << " for the store "
                       << DescribeStore(ReadStore()));
    }
  };

  // Warm-up: every kind of click once, and a few seconds of painting, so that
  // what is made once (fonts, caches, the message box class) is there.
  for (int i = 0; i < 10; ++i) clickOnce();
  Sleep(3000);
  const ResourceCounts before = SettledCounts(panel.Process(), panel.Id());
  MESSAGE("after the warm-up: " << Describe(before));
  REQUIRE(before.gdiObjects > 0);
  REQUIRE(before.handles > 0);

  ResourceCounts peak = before;
  long frameChanges = 0, samples = 0;
  uint32_t lastFrame = 0;
  const DWORD start = GetTickCount();
  DWORD nextClick = start, nextCount = start;
  while (GetTickCount() - start < DWORD(seconds) * 1000u && panel.Running()) {
    const DWORD now = GetTickCount();
    if (int(now - nextClick) >= 0) {
      clickOnce();
      nextClick += 1000;
    }
    if (int(now - nextCount) >= 0) {
      const ResourceCounts c = CountResources(panel.Process(), panel.Id());
      if (c.gdiObjects > peak.gdiObjects) peak.gdiObjects = c.gdiObjects;
      if (c.userObjects > peak.userObjects) peak.userObjects = c.userObjects;
      if (c.handles > peak.handles) peak.handles = c.handles;
      if (c.workingSet > peak.workingSet) peak.workingSet = c.workingSet;
      if (c.privateBytes > peak.privateBytes) peak.privateBytes = c.privateBytes;
      nextCount += 10000;
    }
    ScreenCapture capture;
    if (capture.Take(panel.Window())) {
      const uint32_t frame = EmblemSignature(capture);
      if (samples++ > 0 && frame != lastFrame) ++frameChanges;
      lastFrame = frame;
    }
    Sleep(90);
  }
  REQUIRE(panel.Running());
  const DWORD elapsed = GetTickCount() - start;
  Sleep(1500);  // the last click's push and a device check are over
  const ResourceCounts after = SettledCounts(panel.Process(), panel.Id());

  MESSAGE("run of " << elapsed / 1000 << " s: " << clicks << " clicks, " << frameChanges
                    << " emblem frame changes seen in " << samples << " looks");
  MESSAGE("before: " << Describe(before));
  MESSAGE("peak:   " << Describe(peak));
  MESSAGE("after:  " << Describe(after));

  // The canvas kept repainting: the emblem changes frame every 400 ms.
  CHECK(frameChanges >= long(elapsed / 1000));
  CHECK(badPushes == 0);
  CHECK(after.gdiObjects <= before.gdiObjects + kObjectMargin);
  CHECK(after.userObjects <= before.userObjects + kObjectMargin);
  CHECK(after.handles <= before.handles + kObjectMargin);
  CHECK(after.workingSet <= before.workingSet + kWorkingSetMargin);
  CHECK(after.privateBytes <= before.privateBytes + kPrivateMargin);
  // Nothing creeps up between samples either.
  CHECK(peak.gdiObjects <= before.gdiObjects + kPaintMargin);
  CHECK(peak.handles <= before.handles + kPaintMargin);

  REQUIRE(panel.Close());
}
