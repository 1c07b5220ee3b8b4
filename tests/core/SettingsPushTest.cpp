// tests/core/SettingsPushTest.cpp
// The ways the settings are stored and sent (the control panel's apply, with
// an edit's own curve too, the tray's push, the menu's switches and curves),
// against the stand-in driver
// behind the real control device and the real registry of the prefix: for
// each case the requests the driver received, in order with their bytes, and
// every value of the store afterwards.
#include <doctest/doctest.h>
#include <windows.h>
#include <map>
#include <string>
#include <vector>
#include "StandinClient.h"
#include "core/DriverChannel.h"
#include "core/SettingsPush.h"
#include "core/SettingsStore.h"
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryValues.h"

namespace {

// The map sorts by value name, so two stores compare equal whatever order their values were
// written in. What these cases check is the content of the store, not the order of the writes.
typedef std::map<std::wstring, std::wstring> StoredValues;

// What the driver receives, as standin::Describe writes it.
const wchar_t kFours[] = L"SetEqualizer (80 bytes) 4 4 4 4 4 4 4 4 4 4";
// The curve of kRockLevels with 4 added to each level: 3 is sent as 7, 0 as 4 and -1 as 3.
const wchar_t kRock[] = L"SetEqualizer (80 bytes) 7 6 5 4 3 3 4 5 6 7";
const wchar_t kLevel[] = L"SetSurroundLevel (8 bytes) 4.5";
const wchar_t kActivate[] = L"Activate (0 bytes)";
// Only the low four bits pick the digit, so 0xC gives "C". A flag above 0xF would drop out of the
// expected text unnoticed.
std::wstring Flags(unsigned flags) {  // 0x0, 0x4, 0x8 or 0xC
  return L"SetEffects (4 bytes) flags 0x" + std::wstring(1, L"0123456789ABCDEF"[flags & 0xF]);
}

// Levels as EffectSettings holds them, centred on 0. The store and the driver get them 4 higher,
// which is why the same curve is written as 7 6 5 4 3 3 4 5 6 7 elsewhere.
const int32_t kRockLevels[kBandCount] = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};

// "Baud0" to "Baud9" holding these texts.
StoredValues Bands(const std::vector<std::wstring> &texts) {
  StoredValues values;
  // A text's place in the list becomes the digit of its name, so a shorter list would leave the
  // last bands out of the store rather than fill them in.
  for (size_t band = 0; band < texts.size(); ++band)
    values[L"Baud" + std::to_wstring(band)] = texts[band];
  return values;
}
StoredValues With(StoredValues values, const StoredValues &more) {
  // insert keeps an entry whose name is already there, so `more` can add values but not replace
  // them. Callers therefore pass sets of names that do not overlap.
  values.insert(more.begin(), more.end());
  return values;
}

// The store holding exactly these texts (no key at all when empty).
void StoreHolds(const StoredValues &values) {
  // The key goes first, so no value of an earlier case survives. It comes back only with the first
  // write below, and an empty map leaves it absent.
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  for (const auto &value : values)
    REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath,
                                           value.first.c_str(), value.second));
}

StoredValues StoreNow() {
  StoredValues now;
  std::map<std::wstring, testsupport::RegistryValue> values;
  // A failed read returns an empty map, which looks the same as a key holding no values. A case
  // that must tell the two apart asks RegistryKeyExists as well.
  if (!testsupport::ReadRegistryValues(HKEY_CURRENT_USER, SettingsKeyPath, values)) return now;
  for (const auto &value : values) now[value.first] = value.second.Text();
  return now;
}

// One line a value or request, printable in a failure message.
std::string Lines(const StoredValues &values) {
  // Stores are compared as one text, such as "Enable=1; Surround=0; ", so that a failing check
  // prints both sides in full.
  std::wstring text;
  for (const auto &value : values) text += value.first + L"=" + value.second + L"; ";
  return testsupport::Printable(text);
}

// The device plugged in, accepting, with an empty request log.
void FreshDevice() {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  REQUIRE(standin::ClearLog() == L"");
}

// Unlike the overload for stored values, this one keeps the order of the list, so a request sent
// too early or too late fails the comparison.
std::string Lines(const std::vector<std::wstring> &requests) {
  std::wstring text;
  for (const std::wstring &request : requests) text += request + L"; ";
  return testsupport::Printable(text);
}

// What the driver received since the log was cleared.
std::string Received() {
  std::vector<StandinRequest> requests;
  REQUIRE(standin::ReadLog(requests) == L"");
  std::vector<std::wstring> described;
  for (const StandinRequest &request : requests) described.push_back(standin::Describe(request));
  return Lines(described);
}

// "Custom0" to "Custom9" holding these texts.
StoredValues OwnCurve(const std::vector<std::wstring> &texts) {
  StoredValues values;
  for (size_t band = 0; band < texts.size(); ++band)
    values[L"Custom" + std::to_wstring(band)] = texts[band];
  return values;
}

// Levels 4 and 6 in bands 3 and 9 are stored as 8 and 10. The second has two digits and lies above
// the highest value of Rock, so an edit held to the preset's range would show.
const int32_t kEdited[kBandCount] = {0, 0, 0, 4, 0, 0, 0, 0, 0, 6};

// Without levels the bands stay as EffectSettings starts them. The first case below shows these as
// ten stored values of 4, that is level 0.
EffectSettings Settings(int32_t boost, int32_t surround, const int32_t *levels = nullptr) {
  EffectSettings settings;
  settings.boost = boost;
  settings.surround = surround;
  if (levels) ApplyPresetLevels(settings, levels);
  return settings;
}

}  // namespace

TEST_CASE("the panel's apply and the tray's curve store Enable, bands, Surround; send in push order") {
  // `after` is the whole store, not just the values written. A value that must survive has to be
  // listed again, like Baud3=9 in the second case, and an extra value written by mistake fails the
  // case.
  struct Case {
    const char *name;
    StoredValues before;
    EffectSettings settings;
    StoredValues after;
    std::vector<std::wstring> requests;
    const int32_t *ownCurve = nullptr;  // an edit's: stored as the own curve too
    bool trayCurve = false;  // the tray menu's curve (Boost Volume on, the levels, Virtual 3D)
  };
  const std::vector<std::wstring> kRockTexts = {L"7", L"6", L"5", L"4", L"3",
                                                L"3", L"4", L"5", L"6", L"7"};
  // Ones occur nowhere in the Rock texts, which run from 3 to 7, so a tray curve that overwrote
  // the own curve would be seen.
  const StoredValues kOwn = OwnCurve({L"1", L"1", L"1", L"1", L"1", L"1", L"1", L"1", L"1", L"1"});
  const StoredValues kFourTexts = Bands({L"4", L"4", L"4", L"4", L"4", L"4", L"4", L"4", L"4", L"4"});
  // kEdited with 4 added. The same texts are expected under the Baud names and the Custom names,
  // as an edit stores its curve twice.
  const std::vector<std::wstring> kEditedTexts = {L"4", L"4", L"4", L"8", L"4",
                                                  L"4", L"4", L"4", L"4", L"10"};
  // Boost contributes 0x4 and surround 0x8 to the flags, so both on give 0xC. Bands are stored and
  // sent only with boost on, and the surround level is sent only with surround on; the flags and
  // the activate request close every sequence.
  const Case cases[] = {
      {"Boost Volume on with nothing stored: all ten bands stored and sent",
       {}, Settings(1, 0),
       With(kFourTexts, {{L"Enable", L"1"}, {L"Surround", L"0"}}),
       {kFours, Flags(0x4), kActivate}},
      {"Virtual 3D on while Boost Volume is off: the stored bands are left alone, none is sent",
       {{L"Baud3", L"9"}}, Settings(0, 1, kRockLevels),
       {{L"Baud3", L"9"}, {L"Enable", L"0"}, {L"Surround", L"1"}},
       {kLevel, Flags(0x8), kActivate}},
      {"both off: only the flags 0 and the activate request",
       {{L"Enable", L"1"}, {L"Surround", L"1"}}, Settings(0, 0),
       {{L"Enable", L"0"}, {L"Surround", L"0"}},
       {Flags(0x0), kActivate}},
      {"both on with Rock: bands as level + 4, then the surround level",
       {}, Settings(1, 1, kRockLevels),
       With(Bands({L"7", L"6", L"5", L"4", L"3", L"3", L"4", L"5", L"6", L"7"}),
            {{L"Enable", L"1"}, {L"Surround", L"1"}}),
       {kRock, kLevel, Flags(0xC), kActivate}},
      {"a surround of 2 counts as on and is stored as 1",
       {{L"Surround", L"2"}}, Settings(0, 2),
       {{L"Enable", L"0"}, {L"Surround", L"1"}},
       {kLevel, Flags(0x8), kActivate}},
      {"an edit: the bands and the own curve hold the edited values",
       {}, Settings(1, 0, kEdited),
       With(With(Bands(kEditedTexts), OwnCurve(kEditedTexts)),
            {{L"Enable", L"1"}, {L"Surround", L"0"}}),
       {L"SetEqualizer (80 bytes) 4 4 4 8 4 4 4 4 4 10", Flags(0x4), kActivate}, kEdited},
      {"an edit replaces a stored own curve; Virtual 3D's level is sent",
       OwnCurve({L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"20"}),
       Settings(1, 1, kEdited),
       With(With(Bands(kEditedTexts), OwnCurve(kEditedTexts)),
            {{L"Enable", L"1"}, {L"Surround", L"1"}}),
       {L"SetEqualizer (80 bytes) 4 4 4 8 4 4 4 4 4 10", kLevel, Flags(0xC), kActivate}, kEdited},
      {"the tray's curve with Boost Volume off: switched on, the own curve left as it was",
       With(kOwn, {{L"Enable", L"0"}}), Settings(1, 0, kRockLevels),
       With(With(Bands(kRockTexts), kOwn), {{L"Enable", L"1"}, {L"Surround", L"0"}}),
       {kRock, Flags(0x4), kActivate}, nullptr, true},
      {"the tray's curve with Virtual 3D on: its level after the bands", {{L"Surround", L"2"}},
       Settings(1, 1, kRockLevels),
       With(Bands(kRockTexts), {{L"Enable", L"1"}, {L"Surround", L"1"}}),
       {kRock, kLevel, Flags(0xC), kActivate}, nullptr, true},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    FreshDevice();
    StoreHolds(c.before);
    DriverChannel channel;
    // The tray's call is given no boost value. The Enable=1 its cases expect, even over a stored
    // 0, comes from the call itself and not from c.settings.boost.
    if (c.trayCurve)
      StoreAndSendCurve(channel, c.settings.bandLevels, c.settings.surround != 0);
    else
      CHECK(StoreAndSendSettings(channel, c.settings, c.ownCurve) == CHANNEL_OK);
    // The channel is handed over closed, and both calls must open it themselves and leave it
    // closed again.
    CHECK_FALSE(channel.IsOpen());
    CHECK(Lines(StoreNow()) == Lines(c.after));
    CHECK(Received() == Lines(c.requests));
  }
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}

TEST_CASE("the control panel's apply with the device gone stores and sends nothing") {
  // One start without a key and one with values. Enable 0 and Baud0 2 differ from the 1 and 7 this
  // apply would write, so a write made before the failed open would show.
  const StoredValues cases[] = {{}, {{L"Enable", L"0"}, {L"Baud0", L"2"}, {L"Surround", L"1"}}};
  for (const StoredValues &before : cases) {
    FreshDevice();
    StoreHolds(before);
    // Unplugging has to follow FreshDevice, which plugs the device in.
    REQUIRE(standin::Unplug() == L"");
    DriverChannel channel;
    CHECK(StoreAndSendSettings(channel, Settings(1, 1, kRockLevels)) == CHANNEL_OPEN_FAILED);
    CHECK_FALSE(channel.IsOpen());
    // Comparing the values alone would miss a key created empty, so its existence is checked
    // separately.
    CHECK(testsupport::RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath) == !before.empty());
    CHECK(Lines(StoreNow()) == Lines(before));
    REQUIRE(standin::Plug() == L"");
  }
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}

// Here the caller owns the channel: it opens it before the push and closes it afterwards.
TEST_CASE("the tray's push sends what is stored, on the open channel, and stores nothing") {
  struct Case {
    const char *name;
    StoredValues stored;
    std::vector<std::wstring> requests;
  };
  // Stored numbers go out as they are, with no 4 added. A missing band counts as 4, but one that
  // is present and unreadable counts as 0. Enable is on only at exactly 1, while a Surround of 2
  // is on too.
  const Case cases[] = {
      {"nothing stored: only the flags 0 and the activate request", {}, {Flags(0x0), kActivate}},
      {"Enable 1 with no band stored: ten values of 4", {{L"Enable", L"1"}},
       {kFours, Flags(0x4), kActivate}},
      {"Enable 2 is not on, Surround 2 is", {{L"Enable", L"2"}, {L"Surround", L"2"}, {L"Baud3", L"7"}},
       {kLevel, Flags(0x8), kActivate}},
      {"both on: the stored values as they are",
       With(Bands({L"7", L"6", L"5", L"4", L"3", L"3", L"4", L"5", L"6", L"7"}),
            {{L"Enable", L"1"}, {L"Surround", L"1"}}),
       {kRock, kLevel, Flags(0xC), kActivate}},
      {"a band that is no number goes as 0", {{L"Enable", L"1"}, {L"Baud9", L"x"}},
       {L"SetEqualizer (80 bytes) 4 4 4 4 4 4 4 4 4 0", Flags(0x4), kActivate}},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    FreshDevice();
    StoreHolds(c.stored);
    DriverChannel channel;
    REQUIRE(channel.Open() == CHANNEL_OK);
    SendStoredSettings(channel);
    // The push must not close a channel it did not open.
    CHECK(channel.IsOpen());
    channel.Close();
    CHECK(Lines(StoreNow()) == Lines(c.stored));
    CHECK(Received() == Lines(c.requests));
  }
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}

TEST_CASE("the tray menu's switches always send the surround level, then the flags") {
  struct Case {
    bool boost;
    bool surround;
    unsigned flags;
  };
  // Each flag value is 0x4 for boost plus 0x8 for surround. The surround level is expected in all
  // four rows, even with surround off, where the panel's apply would leave it out.
  const Case cases[] = {{false, false, 0x0}, {true, false, 0x4}, {false, true, 0x8}, {true, true, 0xC}};
  // The bands and switches stored are not what is sent: only the arguments count.
  const StoredValues stored = {{L"Enable", L"0"}, {L"Surround", L"1"}, {L"Baud0", L"8"}};
  for (const Case &c : cases) {
    CAPTURE(c.flags);
    FreshDevice();
    StoreHolds(stored);
    DriverChannel channel;
    // Unlike the push of the stored settings, this call gets a closed channel, opens it and closes
    // it when done.
    SendMenuSwitches(channel, c.boost, c.surround);
    CHECK_FALSE(channel.IsOpen());
    CHECK(Lines(StoreNow()) == Lines(stored));
    CHECK(Received() == Lines({kLevel, Flags(c.flags), kActivate}));
  }

  // With the device gone nothing is sent, and the channel stays closed.
  FreshDevice();
  REQUIRE(standin::Unplug() == L"");
  DriverChannel channel;
  SendMenuSwitches(channel, true, true);
  CHECK_FALSE(channel.IsOpen());
  REQUIRE(standin::Plug() == L"");
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}


// The panel's apply stores nothing when the device cannot be opened. The tray's curve differs: its
// values reach the store whether or not the channel opens.
TEST_CASE("the tray menu's curve with the device gone is stored all the same, nothing sent") {
  const std::vector<std::wstring> kRockTexts = {L"7", L"6", L"5", L"4", L"3",
                                                L"3", L"4", L"5", L"6", L"7"};
  FreshDevice();
  StoreHolds({});
  REQUIRE(standin::Unplug() == L"");
  DriverChannel channel;
  StoreAndSendCurve(channel, kRockLevels, false);
  CHECK_FALSE(channel.IsOpen());
  CHECK(Lines(StoreNow()) ==
        Lines(With(Bands(kRockTexts), {{L"Enable", L"1"}, {L"Surround", L"0"}})));
  REQUIRE(standin::Plug() == L"");
  // The vector type is spelled out because a bare {} would fit both overloads of Lines and not
  // compile.
  CHECK(Received() == Lines(std::vector<std::wstring>{}));
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}
