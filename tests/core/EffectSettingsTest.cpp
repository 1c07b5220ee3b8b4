// tests/core/EffectSettingsTest.cpp
// The settings record, the preset table and list, and the driver payloads,
// with the record loaded from the real registry of the prefix.
#include <doctest/doctest.h>
#include <cstdint>
#include <cstring>
#include <vector>
#include "core/EffectPayload.h"
#include "core/EffectSettings.h"
#include "core/EqPreset.h"
#include "core/SettingsStore.h"
#include "tests/support/RegistryValues.h"

using testsupport::DeleteRegistryTree;
using testsupport::RegistryKeyExists;
using testsupport::WriteRegistryText;

namespace {

// The eight little-endian bytes of the IEEE-754 double of a whole number,
// built from sign, exponent and mantissa rather than by the compiler.
void DoubleBytes(int32_t number, unsigned char (&bytes)[8]) {
  // Zero has no leading one bit for the search below to find, and its double is all zero bits, so
  // it skips the calculation.
  uint64_t bits = 0;
  if (number != 0) {
    // Widening to 64 bits before negating lets INT32_MIN become 2147483648 instead of overflowing.
    uint64_t magnitude = number < 0 ? 0 - static_cast<int64_t>(number) : number;
    int exponent = 63;
    while (!(magnitude >> exponent)) --exponent;
    // Moves the leading one to bit 52 and masks it off, since a double leaves it implied. For 6
    // the exponent is 2 and only bit 51 remains; with 1023 + 2 as the stored exponent this gives
    // 0x4018000000000000.
    uint64_t mantissa = (magnitude << (52 - exponent)) & ((uint64_t(1) << 52) - 1);
    bits = (uint64_t(number < 0) << 63) | (uint64_t(1023 + exponent) << 52) | mantissa;
  }
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Checks each band as a number and as raw memory. The copy starts at the structure itself, so the
// values must begin at offset 0 and lie 8 bytes apart with no padding.
void CheckPayloadBytes(const EqualizerPayload &payload, const int32_t (&values)[kBandCount]) {
  unsigned char raw[80];
  std::memcpy(raw, &payload, sizeof raw);
  for (int band = 0; band < kBandCount; ++band) {
    CAPTURE(band);
    CHECK(payload.values[band] == static_cast<double>(values[band]));
    unsigned char expected[8];
    DoubleBytes(values[band], expected);
    CHECK(std::memcmp(raw + 8 * band, expected, 8) == 0);
  }
}

// Levels and values are both written out, so the offset between them is tested and not borrowed
// from the code under test.
struct PresetRow {
  const wchar_t *name;
  int32_t levels[kBandCount];
  int32_t values[kBandCount];  // levels + 4, as sent to the driver
};

// The row order matters: rows are compared with the built list by index, and later cases pick
// Dance as 3, Flat as 6 and Piano as 7.
const PresetRow kExpected[kPresetCount] = {
    {L"POP", {-1, -1, 0, 1, 2, 2, 1, 0, -1, -1}, {3, 3, 4, 5, 6, 6, 5, 4, 3, 3}},
    {L"LIVE", {-1, -2, -1, 1, 3, 3, 2, 1, 0, -1}, {3, 2, 3, 5, 7, 7, 6, 5, 4, 3}},
    {L"Rock", {3, 2, 1, 0, -1, -1, 0, 1, 2, 3}, {7, 6, 5, 4, 3, 3, 4, 5, 6, 7}},
    {L"Dance", {2, 4, 2, 0, 1, 2, 3, 2, 1, 0}, {6, 8, 6, 4, 5, 6, 7, 6, 5, 4}},
    {L"Jazz", {2, 1, 0, 1, -1, -1, 0, 1, 2, 3}, {6, 5, 4, 5, 3, 3, 4, 5, 6, 7}},
    {L"Classical", {3, 2, 1, 1, 0, 0, 1, 2, 3, 3}, {7, 6, 5, 5, 4, 4, 5, 6, 7, 7}},
    {L"Flat", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {L"Piano", {2, 1, 0, 1, 2, 1, 2, 3, 2, 1}, {6, 5, 4, 5, 6, 5, 6, 7, 6, 5}},
};

// Clears the settings key before and after a case; the destructor also runs when a REQUIRE ends
// the case early. It deletes the current user's real key, so settings stored there before the run
// are lost.
struct FreshStore {
  FreshStore() { DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath); }
  ~FreshStore() { DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath); }
};

}  // namespace

// Tests the helper that the payload checks rely on. The loop compares it with the compiler's
// conversion, and the fixed bytes of 4.0 tie both to the little-endian layout.
TEST_CASE("the double bytes of the test are the machine's doubles") {
  const int32_t numbers[] = {0, 1, 2, 3, 4, 7, 8, -4, 1000};
  for (int32_t n : numbers) {
    unsigned char expected[8];
    DoubleBytes(n, expected);
    double d = n;
    CHECK(std::memcmp(&d, expected, 8) == 0);
  }
  unsigned char four[8];
  DoubleBytes(4, four);
  const unsigned char known[8] = {0, 0, 0, 0, 0, 0, 0x10, 0x40};  // 4.0 = 0x4010000000000000
  CHECK(std::memcmp(four, known, 8) == 0);
}

TEST_CASE("the preset list holds the eight presets in table order with English names") {
  std::vector<EqPreset> list;
  // The English table is passed explicitly, so the expected names do not depend on the language of
  // the default table.
  BuildPresetList(list, LabelTable(UiLanguage::English));
  REQUIRE(list.size() == kPresetCount);
  for (int i = 0; i < kPresetCount; ++i) {
    CAPTURE(i);
    CHECK(list[i].name == kExpected[i].name);
    CHECK(std::memcmp(list[i].levels, kExpected[i].levels, sizeof list[i].levels) == 0);
    // Also requires the label ids to be consecutive from LBL_POP, in the same order as the
    // presets.
    CHECK(kEqPresets[i].name == static_cast<LabelId>(LBL_POP + i));
  }
}

TEST_CASE("building the list twice appends sixteen independent entries") {
  std::vector<EqPreset> list;
  EqPreset mine;
  mine.name = L"mine";
  // An entry that is there beforehand shows that building appends and does not clear the list. It
  // also shifts the presets to indexes 1 to 8 and 9 to 16.
  list.push_back(mine);
  BuildPresetList(list);
  BuildPresetList(list);
  REQUIRE(list.size() == 1 + 2 * kPresetCount);
  CHECK(list[0].name == L"mine");
  for (int i = 0; i < kPresetCount; ++i) {
    CHECK(list[1 + i].name == list[1 + kPresetCount + i].name);
    // Equal text at different addresses: the two entries must not share one buffer.
    CHECK(list[1 + i].name.c_str() != list[1 + kPresetCount + i].name.c_str());
  }
  list[1].name[0] = L'X';  // one entry's name is its own
  // These lists were built without naming a table, so the expected name comes from TheLabelTable
  // and not from the English rows.
  CHECK(list[1 + kPresetCount].name == TheLabelTable.GetLabel(LBL_POP));
}

TEST_CASE("the payload of every preset: values and the 80 bytes") {
  std::vector<EqPreset> list;
  BuildPresetList(list, LabelTable(UiLanguage::English));
  for (int i = 0; i < kPresetCount; ++i) {
    CAPTURE(i);
    EffectSettings settings;
    ApplyPreset(settings, list[i]);
    EqualizerPayload payload = BuildEqualizerPayload(settings);
    CheckPayloadBytes(payload, kExpected[i].values);
    // The second route starts from driver values instead of levels; both must give identical
    // bytes.
    EqualizerPayload fromValues = EqualizerPayloadFromValues(kExpected[i].values);
    CHECK(std::memcmp(&fromValues, &payload, sizeof payload) == 0);
  }
}

TEST_CASE("band values are not clamped on the way to the payload") {
  EffectSettings settings;
  // Includes levels far outside those of the presets. Level -100 must arrive as -96 and level 100
  // as 104, with no limit at 0 or at the top.
  const int32_t levels[kBandCount] = {-4, -5, 10, 100, 0, 1, -1, 4, -100, 2};
  const int32_t values[kBandCount] = {0, -1, 14, 104, 4, 5, 3, 8, -96, 6};
  ApplyPresetLevels(settings, levels);
  CheckPayloadBytes(BuildEqualizerPayload(settings), values);
}

TEST_CASE("every stored number turns into a level and back into the same value") {
  // INT32_MIN + 3 and INT32_MIN + 4 lie on either side of the wrap: taking 4 away turns the first
  // into INT32_MAX and the second into INT32_MIN.
  const int32_t values[] = {INT32_MIN, INT32_MIN + 3, INT32_MIN + 4, -1000, 0, 4,
                            1000, INT32_MAX - 4, INT32_MAX};
  for (int32_t value : values) {
    CAPTURE(value);
    CHECK(BandValueFromLevel(BandLevelFromValue(value)) == value);
  }
  CHECK(BandLevelFromValue(4) == 0);
  CHECK(BandLevelFromValue(10) == 6);
  CHECK(BandLevelFromValue(-2) == -6);
  CHECK(BandValueFromLevel(-4) == 0);
  // The ends of the range wrap around instead of overflowing.
  CHECK(BandLevelFromValue(INT32_MIN) == INT32_MAX - 3);
  EffectSettings settings;
  const int32_t extremes[kBandCount] = {INT32_MIN, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int band = 0; band < kBandCount; ++band)
    settings.bandLevels[band] = BandLevelFromValue(extremes[band]);
  // The sum must wrap in 32 bits before it becomes a double. INT32_MIN is held as level INT32_MAX
  // - 3; adding 4 in floating point would send 2147483649 instead of -2147483648.
  const int32_t sent[kBandCount] = {INT32_MIN, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0};
  CheckPayloadBytes(BuildEqualizerPayload(settings), sent);
}

TEST_CASE("the effect flags: 0x4 for boost, 0x8 for surround, nothing else") {
  struct Case {
    int32_t boost;
    int32_t surround;
    EffectFlags flags;
  };
  // Surround counts as on for each nonzero number, negative ones included, and must still set just
  // the one bit and not its own value.
  const Case cases[] = {{0, 0, 0x0}, {1, 0, 0x4}, {0, 1, 0x8}, {1, 1, 0xC},
                        {0, 2, 0x8}, {0, -5, 0x8}, {1, -1, 0xC}};
  for (const Case &c : cases) {
    EffectSettings settings;
    settings.boost = c.boost;
    settings.surround = c.surround;
    CHECK(BuildEffectFlags(settings) == c.flags);
    CHECK(EffectFlagsFor(c.boost != 0, c.surround != 0) == c.flags);
  }
  CHECK(EFFECT_BOOST == 0x4u);
  CHECK(EFFECT_SURROUND == 0x8u);
  CHECK(SurroundLevel == 4.5);
}

TEST_CASE("choosing Flat after Dance makes all levels 0 and keeps the switches") {
  std::vector<EqPreset> list;
  BuildPresetList(list, LabelTable(UiLanguage::English));
  EffectSettings settings;
  settings.boost = 1;
  // A 2 instead of a 1 shows that applying a preset leaves the stored number alone and does not
  // reduce it to on or off.
  settings.surround = 2;
  ApplyPreset(settings, list[3]);
  // Confirms that Dance took effect, so the zeros checked after Flat are a real change and not the
  // initial state.
  CHECK(settings.bandLevels[1] == 4);
  ApplyPreset(settings, list[6]);
  for (int32_t level : settings.bandLevels) CHECK(level == 0);
  CHECK(settings.boost == 1);
  CHECK(settings.surround == 2);
}

TEST_CASE("with nothing stored the record loads off, off and flat") {
  FreshStore store;
  EffectSettings settings = LoadEffectSettings();
  CHECK(settings.boost == 0);
  CHECK(settings.surround == 0);
  for (int32_t level : settings.bandLevels) CHECK(level == 0);
  // A flat level of 0 is sent as 4, so an empty store must not produce a payload of zeros.
  const int32_t fours[kBandCount] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  CheckPayloadBytes(BuildEqualizerPayload(settings), fours);
  // Loading only reads; it must not create the key as a side effect.
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));
}

TEST_CASE("stored texts load into the record as levels") {
  FreshStore store;
  // The digit in the name is the band index, and the text holds a driver value: 7 loads as level 7
  // - 4 = 3.
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud3", L"7"));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud5", L"x"));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Enable", L"2"));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Surround", L"2"));
  EffectSettings settings = LoadEffectSettings();
  CHECK(settings.bandLevels[3] == 3);
  CHECK(settings.bandLevels[5] == -4);  // not a number: value 0
  // A missing band loads as level 0, unlike the unreadable one above, which counts as value 0 and
  // so becomes level -4.
  CHECK(settings.bandLevels[0] == 0);
  CHECK(settings.boost == 0);           // only exactly 1 is on
  CHECK(settings.surround == 2);        // a stored 2 counts as on
  EqualizerPayload payload = BuildEqualizerPayload(settings);
  CHECK(payload.values[3] == 7.0);
  CHECK(payload.values[5] == 0.0);
  CHECK(BuildEffectFlags(settings) == EFFECT_SURROUND);

  // With 2 shown to be off, the same entry set to 1 must switch boost on, which proves that the
  // name is read at all.
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Enable", L"1"));
  CHECK(LoadEffectSettings().boost == 1);
}

TEST_CASE("settings saved as the control panel saves them load back") {
  FreshStore store;
  SettingsStore::SaveBoost(true);
  SettingsStore::SaveSurround(true);
  // The store keeps driver values, so the offset is added before saving and loading takes it off
  // again: Piano's first level 2 is saved as 6 and must return as 2.
  for (int band = 0; band < kBandCount; ++band)
    SettingsStore::SaveBandValue(band, kExpected[7].levels[band] + BandOffset);
  EffectSettings settings = LoadEffectSettings();
  CHECK(settings.boost == 1);
  CHECK(settings.surround == 1);
  CHECK(std::memcmp(settings.bandLevels, kExpected[7].levels, sizeof settings.bandLevels) == 0);
}
