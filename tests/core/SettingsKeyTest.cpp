// tests/core/SettingsKeyTest.cpp
// How often the store opens the settings key: a load, the control panel's
// apply, the tray's push and a single save each open it once, do every read
// or write of theirs through that handle, in their order, and close it. The
// registry calls of this program are watched through its own import table;
// the values and requests themselves are SettingsPushTest's.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "StandinClient.h"
#include "core/DriverChannel.h"
#include "core/SettingsKey.h"
#include "core/SettingsPush.h"
#include "core/SettingsStore.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/RegistryWatch.h"

using testsupport::RegistryWatch;

namespace {

const wchar_t *const kNames[] = {L"Enable", L"Surround", L"Baud0", L"Baud1", L"Baud2", L"Baud3",
                                 L"Baud4",  L"Baud5",    L"Baud6", L"Baud7", L"Baud8", L"Baud9"};

// The store holding "Enable" and "Surround" as given and every band at 5,
// or no key at all.
void StoreHolds(bool present, const wchar_t *enable = L"1", const wchar_t *surround = L"1") {
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  if (!present) return;
  for (const wchar_t *name : kNames) {
    const std::wstring text = name == kNames[0] ? enable : name == kNames[1] ? surround : L"5";
    REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, name, text));
  }
}

std::string Join(const std::vector<std::wstring> &words) { return RegistryWatch::Join(words); }

std::vector<std::wstring> Reads(std::vector<std::wstring> names) {
  for (std::wstring &name : names) name = L"read " + name;
  return names;
}

std::vector<std::wstring> Around(const wchar_t *opening, std::vector<std::wstring> inner) {
  inner.insert(inner.begin(), opening);
  inner.push_back(L"close");
  return inner;
}

std::vector<std::wstring> BandWrites(const wchar_t *text) {
  std::vector<std::wstring> writes;
  for (int band = 0; band < kBandCount; ++band)
    writes.push_back(L"write Baud" + std::to_wstring(band) + L"=" + text);
  return writes;
}

std::vector<std::wstring> Concat(std::vector<std::wstring> a, const std::vector<std::wstring> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::wstring> kBandNames = {L"Baud0", L"Baud1", L"Baud2", L"Baud3", L"Baud4",
                                              L"Baud5", L"Baud6", L"Baud7", L"Baud8", L"Baud9"};

}  // namespace

TEST_CASE("a load opens the key once, reads every value in order through it and closes it") {
  StoreHolds(true);
  RegistryWatch watch;
  REQUIRE(watch.Watching());
  const EffectSettings settings = LoadEffectSettings();
  CHECK(watch.Take() ==
        Join(Around(L"open", Reads(Concat({L"Enable", L"Surround"}, kBandNames)))));
  CHECK(settings.boost == 1);
  CHECK(settings.bandLevels[9] == 1);

  // Without the key: the one open fails, nothing is created, all defaults.
  StoreHolds(false);
  watch.Take();  // the fixture's own calls
  const EffectSettings none = LoadEffectSettings();
  CHECK(watch.Take() == Join({L"open"}));
  CHECK(none.boost == 0);
  CHECK(none.bandLevels[0] == 0);
  CHECK_FALSE(testsupport::RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));
}

TEST_CASE("the control panel's apply writes its values through one handle of the key") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  struct Case {
    int32_t boost, surround;
    std::vector<std::wstring> writes;
    const int32_t *ownCurve = nullptr;  // an edit's, stored after the rest
  };
  const int32_t flat[kBandCount] = {};
  std::vector<std::wstring> ownWrites;
  for (int band = 0; band < kBandCount; ++band)
    ownWrites.push_back(L"write Custom" + std::to_wstring(band) + L"=4");
  const Case cases[] = {
      {1, 1, Concat(Concat({L"write Enable=1"}, BandWrites(L"4")), {L"write Surround=1"})},
      {0, 1, {L"write Enable=0", L"write Surround=1"}},
      {0, 0, {L"write Enable=0", L"write Surround=0"}},
      {1, 0,
       Concat(Concat(Concat({L"write Enable=1"}, BandWrites(L"4")), {L"write Surround=0"}),
              ownWrites),
       flat},
  };
  for (const bool keyThere : {true, false}) {
    for (const Case &c : cases) {
      CAPTURE(keyThere);
      CAPTURE(c.boost);
      CAPTURE(c.surround);
      StoreHolds(keyThere);
      RegistryWatch watch;
      REQUIRE(watch.Watching());
      DriverChannel channel;
      EffectSettings settings;
      settings.boost = c.boost;
      settings.surround = c.surround;
      CHECK(StoreAndSendSettings(channel, settings, c.ownCurve) == CHANNEL_OK);
      CHECK(watch.Take() == Join(Around(L"create", c.writes)));
    }
  }
  // With the device gone nothing touches the registry.
  REQUIRE(standin::Unplug() == L"");
  RegistryWatch watch;
  REQUIRE(watch.Watching());
  DriverChannel channel;
  EffectSettings settings;
  settings.boost = 1;
  CHECK(StoreAndSendSettings(channel, settings) == CHANNEL_OPEN_FAILED);
  CHECK(watch.Take() == "");
  REQUIRE(standin::Plug() == L"");
}

TEST_CASE("the tray's push reads through one handle; a single save or read opens the key once") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  struct Case {
    const wchar_t *enable;
    std::vector<std::wstring> reads;
  };
  const Case cases[] = {
      {L"1", Concat(Concat({L"Enable"}, kBandNames), {L"Surround"})},
      {L"0", {L"Enable", L"Surround"}},
  };
  for (const Case &c : cases) {
    CAPTURE(testsupport::Printable(c.enable));
    StoreHolds(true, c.enable);
    RegistryWatch watch;
    REQUIRE(watch.Watching());
    DriverChannel channel;
    REQUIRE(channel.Open() == CHANNEL_OK);
    SendStoredSettings(channel);
    channel.Close();
    CHECK(watch.Take() == Join(Around(L"open", Reads(c.reads))));
  }

  // The tray menu's switch stores its one value, then sends.
  StoreHolds(true);
  RegistryWatch watch;
  REQUIRE(watch.Watching());
  SettingsStore::SaveBoost(false);
  CHECK(watch.Take() == Join({L"create", L"write Enable=0", L"close"}));
  CHECK(SettingsStore::LoadSurround() == 1);
  CHECK(watch.Take() == Join({L"open", L"read Surround", L"close"}));
}

TEST_CASE("a key deleted while it is held is created again by the next write, never by a read") {
  StoreHolds(true, L"1", L"0");
  SettingsKey writing(SettingsKey::kWriting);
  SettingsKey reading(SettingsKey::kReading);
  REQUIRE(writing.IsOpen());
  REQUIRE(reading.IsOpen());
  // Another program deletes the key in the middle of an apply.
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  CHECK(reading.ReadInt(L"Surround", 7) == 7);
  CHECK_FALSE(testsupport::RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));
  // Values that differ from the defaults and from what was stored: the write
  // that finds the key gone keeps its own value, and so do the later ones.
  CHECK(writing.WriteInt(L"Surround", 1));
  CHECK(writing.WriteInt(L"Enable", 1));
  CHECK(writing.WriteInt(L"Baud3", 9));
  CHECK(SettingsStore::LoadSurround() == 1);
  CHECK(SettingsStore::LoadBoost());
  CHECK(SettingsStore::LoadBandValue(3) == 9);
}

TEST_CASE("a key deleted and made again between two reads of one handle is read where it is now") {
  StoreHolds(true, L"0", L"0");
  const SettingsKey reading(SettingsKey::kReading);
  REQUIRE(reading.IsOpen());
  CHECK(reading.LoadBandValue(3) == 5);
  // A .reg import that begins by deleting the key, then writes it again.
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud3", L"8"));
  REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Surround", L"1"));
  CHECK(reading.LoadBandValue(3) == 8);
  CHECK(reading.LoadSurround() == 1);
  // Deleted again and not made again: the defaults, and no key is created.
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  CHECK(reading.LoadBandValue(3) == 4);
  CHECK(reading.LoadSurround() == 0);
  CHECK_FALSE(testsupport::RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));
}

TEST_CASE("a key the user may only read is loaded and pushed; a click's stores fail") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  StoreHolds(true, L"1", L"1");
  testsupport::ReadOnlyKey readOnly(HKEY_CURRENT_USER, SettingsKeyPath);
  REQUIRE(readOnly.Applied());

  const EffectSettings loaded = LoadEffectSettings();
  CHECK(loaded.boost == 1);
  CHECK(loaded.surround == 1);
  CHECK(loaded.bandLevels[0] == 1);

  DriverChannel channel;
  REQUIRE(standin::ClearLog() == L"");
  REQUIRE(channel.Open() == CHANNEL_OK);
  SendStoredSettings(channel);
  channel.Close();
  CHECK(testsupport::ReadRequests() ==
        std::vector<testsupport::DriverRequest>{
            testsupport::SetEqualizer({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}),
            testsupport::SetSurroundLevel(4.5), testsupport::SetEffects(0xC),
            testsupport::Activate()});

  // The control panel's click: every store is refused, the requests still go.
  REQUIRE(standin::ClearLog() == L"");
  EffectSettings off;
  CHECK(StoreAndSendSettings(channel, off) == CHANNEL_OK);
  CHECK(testsupport::ReadRequests() ==
        std::vector<testsupport::DriverRequest>{testsupport::SetEffects(0x0),
                                                testsupport::Activate()});
  CHECK(SettingsStore::LoadBoost());
  CHECK(SettingsStore::LoadSurround() == 1);
}
