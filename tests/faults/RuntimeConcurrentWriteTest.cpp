// tests/faults/RuntimeConcurrentWriteTest.cpp
// The control panel and the tray write the store at the same time: the
// panel's clicks and the tray's Boost and Virtual 3D commands run together
// for hundreds of rounds (thousands of writes in the full form) while a
// sampler reads every value the whole time. Every value read is one of the
// texts that were written, never empty, torn or missing; every push reaches
// the driver; afterwards the last write wins, whichever program made it.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "RuntimeSupport.h"
#include "core/EqPreset.h"
#include "resources/tray/TrayResourceIds.h"
#include "tests/panel/PanelInput.h"
#include "tests/panel/PanelProcess.h"
#include "tests/panel/PanelStore.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/TrayMenuLayout.h"
#include "tests/tray/TrayProcess.h"

namespace {

const wchar_t kStoreKey[] = L"Software\\Vocaro";

// The texts each value may hold: the switches "0" and "1"; a band its
// default "4" or the value (level + 4) of any preset at that band.
bool Allowed(int index, const std::wstring &text) {
  if (index < 2) return text == L"0" || text == L"1";
  const int band = index - 2;
  if (text == L"4") return true;
  for (const EqPresetDefinition &preset : kEqPresets)
    if (text == std::to_wstring(preset.levels[band] + 4)) return true;
  return false;
}

// Reads all twelve values in a loop until told to stop, and counts every
// reading that is not a complete REG_SZ text of the allowed ones.
class StoreSampler {
 public:
  StoreSampler() { thread_.Start([this] { Loop(); }); }
  ~StoreSampler() { Stop(); }
  StoreSampler(const StoreSampler &) = delete;
  StoreSampler &operator=(const StoreSampler &) = delete;

  bool Started() const { return thread_.Started(); }
  void Stop() { thread_.Stop(); }
  long Passes() const { return passes_; }
  long Readings() const { return readings_; }
  long Faults() const { return faults_; }
  std::string FirstFaults() const { return firstFaults_; }

 private:
  void Loop() {
    while (!thread_.Stopping()) {
      HKEY key = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        Fault("the key", L"(cannot be opened)");
        continue;
      }
      for (int i = 0; i < 12; ++i) {
        wchar_t data[130] = {};
        DWORD type = 0, size = 128 * sizeof(wchar_t);
        const LONG status = RegQueryValueExW(key, panel_test::kStoreNames[i], nullptr, &type,
                                             reinterpret_cast<BYTE *>(data), &size);
        ++readings_;
        if (status != ERROR_SUCCESS) {
          Fault("missing", panel_test::kStoreNames[i]);
          continue;
        }
        // A complete text: REG_SZ, whole characters, one terminator at the end only.
        const size_t chars = size / sizeof(wchar_t);
        const bool whole = type == REG_SZ && size % sizeof(wchar_t) == 0 && chars >= 2 &&
                           data[chars - 1] == 0 && wcslen(data) == chars - 1;
        if (!whole || !Allowed(i, data)) Fault(panel_test::kStoreNames[i], data);
      }
      RegCloseKey(key);
      ++passes_;
    }
  }

  void Fault(const char *what, const wchar_t *text) {
    ++faults_;
    if (faults_ > 5) return;
    char line[160];
    std::snprintf(line, sizeof line, "%s: \"%ls\"; ", what, text);
    firstFaults_ += line;
  }
  void Fault(const wchar_t *name, const wchar_t *text) {
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%ls", name);
    Fault(narrow, text);
  }

  faults::SamplerThread thread_;
  long passes_ = 0, readings_ = 0, faults_ = 0;
  std::string firstFaults_;
};

std::vector<std::wstring> Assignments(const wchar_t *enable, const wchar_t *surround,
                                      const int32_t *levels) {
  std::vector<std::wstring> list = {std::wstring(L"Enable=") + enable,
                                    std::wstring(L"Surround=") + surround};
  for (int band = 0; band < kBandCount; ++band)
    list.push_back(L"Baud" + std::to_wstring(band) + L"=" + std::to_wstring(levels[band] + 4));
  return list;
}

bool SameStore(const panel_test::Store &a, const panel_test::Store &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].present != b[i].present || a[i].text != b[i].text) return false;
  return true;
}

std::wstring Stored(const wchar_t *name) {
  for (const panel_test::StoredValue &v : panel_test::ReadStore())
    if (!wcscmp(v.name, name)) return v.present ? v.text : L"(none)";
  return L"(none)";
}

// The driver's count of accepted Activate requests: one per push.
unsigned Activations() {
  StandinSettings settings;
  return standin::ReadSettings(settings).empty() ? settings.activations : 0;
}

bool WaitForActivations(unsigned count, DWORD milliseconds = 5000) {
  return testsupport::WaitFor([&] { return Activations() >= count; }, milliseconds);
}

// The tray's command through its real menu: the menu reads the store when it opens.
bool ChooseInTrayMenu(HWND callback, UINT command) {
  SetCursorPos(400, 300);
  traytest::PostCallback(callback, WM_RBUTTONDOWN);
  HWND menu = testsupport::WaitForMenu();
  if (menu == nullptr) return false;
  testsupport::PressKeys(menu, testsupport::KeysToChoose(command));
  return testsupport::WaitForNoMenu();
}

void Click(HWND canvas, panel_test::Point at) { panel_test::Click(canvas, at.x, at.y); }

}  // namespace

TEST_CASE("the sampler counts every reading that is not a written text") {
  const int32_t *flat = kEqPresets[6].levels;
  struct Case {
    const char *what;
    const wchar_t *name;
    DWORD type;
    std::vector<unsigned char> data;  // empty with type 0: the value is deleted
  };
  auto text = [](const wchar_t *t, size_t extraBytes = 0) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(t);
    std::vector<unsigned char> bytes(p, p + (wcslen(t) + 1) * sizeof(wchar_t));
    bytes.resize(bytes.size() - (extraBytes ? sizeof(wchar_t) - extraBytes : 0));
    return bytes;
  };
  const Case cases[] = {
      {"an empty text", L"Enable", REG_SZ, text(L"")},
      {"a text never written", L"Baud3", REG_SZ, text(L"44")},
      {"a band value of another band", L"Baud1", REG_SZ, text(L"0")},
      {"a number stored as REG_DWORD", L"Surround", REG_DWORD, {1, 0, 0, 0}},
      {"a text without its terminator", L"Baud0", REG_SZ, {'4', 0}},
      {"an odd byte count", L"Baud2", REG_SZ, text(L"4", 1)},
      {"a missing value", L"Baud9", 0, {}},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    panel_test::ResetStore(Assignments(L"1", L"0", flat));
    StoreSampler sampler;
    REQUIRE(sampler.Started());
    REQUIRE(testsupport::WaitFor([&] { return sampler.Passes() > 3; }, 5000));
    CHECK(sampler.Faults() == 0);
    HKEY key = nullptr;
    REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS);
    if (c.type == 0)
      RegDeleteValueW(key, c.name);
    else
      RegSetValueExW(key, c.name, 0, c.type, c.data.data(), DWORD(c.data.size()));
    RegCloseKey(key);
    CHECK(testsupport::WaitFor([&] { return sampler.Faults() > 0; }, 5000));
  }
  panel_test::ResetStore({});
}

TEST_CASE("the panel and the tray write at the same time: every value read is whole, the last write wins") {
  const int rounds = faults::FullForm() ? 1500 : 240;
  const int32_t *flat = kEqPresets[6].levels;
  panel_test::ResetStore(Assignments(L"1", L"0", flat));
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  REQUIRE(standin::ClearLog() == L"");
  traytest::TrayProcess tray;
  REQUIRE(traytest::WaitForIcon(tray, true));
  testsupport::WaitForPush();
  HWND trayDialog = tray.Dialog();
  HWND callback = tray.CallbackWindow();
  panel_test::PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());

  unsigned expected = Activations();
  int panelSurround = 0;  // the panel's own copy, flipped by each click on its toggle
  long writes = 0, lostPushes = 0, menuRounds = 0;
  bool sawMessage = false;
  StoreSampler sampler;
  REQUIRE(sampler.Started());
  for (int round = 0; round < rounds; ++round) {
    // The panel: a preset, or every tenth round its Virtual 3D switch; with
    // Boost Volume on each click stores all twelve values.
    if (round % 10 == 9) {
      Click(panel.Canvas(), panel_test::SurroundTogglePoint());
      panelSurround ^= 1;
    } else {
      Click(panel.Canvas(), panel_test::PresetPoint(round % kPresetCount));
    }
    writes += 12;
    // The tray at the same moment: Boost or Virtual 3D, each storing one value;
    // every tenth round through the real menu, which reads the store first.
    const UINT command = round % 2 == 0 ? ID_ENABLE_BOOST : ID_ENABLE_SURROUND;
    if (round % 10 == 4) {
      CHECK(ChooseInTrayMenu(callback, command));
      ++menuRounds;
    } else {
      PostMessageW(trayDialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    writes += 1;
    expected += 2;
    if (!WaitForActivations(expected)) {
      ++lostPushes;
      expected = Activations();
    }
    if (testsupport::FindMessageBox(panel_test::kMessageCaption) != nullptr) sawMessage = true;
  }
  sampler.Stop();
  MESSAGE("concurrent writes: " << rounds << " rounds (" << menuRounds << " through the menu), "
                                << writes << " writes, " << sampler.Passes() << " passes of the sampler, "
                                << sampler.Readings() << " values read, " << sampler.Faults()
                                << " not whole or not written, " << lostPushes << " pushes lost");
  CAPTURE(sampler.FirstFaults());
  CHECK(sampler.Faults() == 0);
  CHECK(sampler.Passes() > rounds);
  CHECK(lostPushes == 0);
  CHECK_FALSE(sawMessage);
  REQUIRE(panel.Running());
  REQUIRE(tray.Running());

  // The last write wins, whichever program made it. The tray through its
  // menu: Virtual 3D switched from what the store holds now.
  const panel_test::Store quiet = panel_test::ReadStore();
  const std::wstring surroundBefore = Stored(L"Surround");
  const std::wstring enableBefore = Stored(L"Enable");
  REQUIRE(ChooseInTrayMenu(callback, ID_ENABLE_SURROUND));
  REQUIRE(WaitForActivations(++expected));
  panel_test::Store afterTray = quiet;
  for (panel_test::StoredValue &v : afterTray)
    if (!wcscmp(v.name, L"Surround")) v.text = surroundBefore == L"1" ? L"0" : L"1";
  CHECK(SameStore(panel_test::ReadStore(), afterTray));

  // Then the panel: its whole state over the tray's value.
  Click(panel.Canvas(), panel_test::PresetPoint(4));
  REQUIRE(WaitForActivations(++expected));
  const auto jazz = Assignments(L"1", panelSurround ? L"1" : L"0", kEqPresets[4].levels);
  const panel_test::Store afterPanel = panel_test::ReadStore();
  CAPTURE(panel_test::DescribeStore(afterPanel));
  CHECK(SameStore(afterPanel, panel_test::ExpectedStore(jazz, {})));

  // Then the tray's Boost: its own copy, read when the menu last opened, switched.
  PostMessageW(trayDialog, WM_COMMAND, MAKEWPARAM(ID_ENABLE_BOOST, 0), 0);
  REQUIRE(WaitForActivations(++expected));
  const std::wstring enableAfter = enableBefore == L"1" ? L"0" : L"1";
  CHECK(SameStore(panel_test::ReadStore(),
                  panel_test::ExpectedStore(jazz, {L"Enable=" + enableAfter})));
  CHECK(panel.Close());
}
