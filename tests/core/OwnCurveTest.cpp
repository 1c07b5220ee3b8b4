// tests/core/OwnCurveTest.cpp
// The user's own curve: its value names, its load from the real registry of
// the prefix (flat while none is stored, numbers as stored), the list of
// curves with "Custom" after the eight presets, and which curve a set of
// levels is.
#include <doctest/doctest.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "core/OwnCurve.h"
#include "core/SettingsStore.h"
#include "tests/support/RegistryValues.h"

namespace {

// Tests the own curve from two sides: its values in the real registry under SettingsKeyPath, and
// its place in curve lists built in memory. StoreHolds puts the key into a known state by deleting
// it and writing just the given values, so an empty list leaves no key at all. Loaded then reads
// the key through LoadOwnCurve, while StoredText reads the raw text without that function, so an
// error made alike in saving and loading would still show. The key is shared state, so a test
// calls StoreHolds before it reads.
void StoreHolds(const std::vector<std::pair<std::wstring, std::wstring>> &values) {
  REQUIRE(testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath));
  for (const auto &value : values)
    REQUIRE(testsupport::WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath,
                                           value.first.c_str(), value.second));
}

// Gives "-" both for a missing key and for a missing value, so a check against "-" does not tell
// the two apart.
std::wstring StoredText(const wchar_t *name) {
  std::map<std::wstring, testsupport::RegistryValue> values;
  if (!testsupport::ReadRegistryValues(HKEY_CURRENT_USER, SettingsKeyPath, values)) return L"-";
  const auto found = values.find(name);
  return found == values.end() ? L"-" : found->second.Text();
}

std::vector<int32_t> Loaded() {
  // Left uninitialised, so the result is defined only because LoadOwnCurve writes all kBandCount
  // levels, even when the key is missing.
  int32_t levels[kBandCount];
  LoadOwnCurve(SettingsKey(SettingsKey::kReading), levels);
  return std::vector<int32_t>(levels, levels + kBandCount);
}

}  // namespace

TEST_CASE("the own curve's values are Custom0 to Custom9") {
  for (int band = 0; band < kBandCount; ++band) {
    wchar_t name[16];
    CHECK(std::wstring(OwnCurveValueName(band, name)) == L"Custom" + std::to_wstring(band));
  }
}

TEST_CASE("the own curve loads as stored, flat where nothing is, and is saved as level + 4") {
  struct Case {
    const char *name;
    std::vector<std::pair<std::wstring, std::wstring>> stored;
    std::vector<int32_t> levels;
  };
  // A level is the stored number minus 4, without clamping: 20 gives 16, -20 gives -24 and 8 gives
  // 4. The text "x" counts as the number 0 and so gives -4, whereas an absent value gives level 0.
  const Case cases[] = {
      {"no key", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Baud values are not the own curve", {{L"Baud3", L"9"}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"values beyond the scale stay as stored, a text without digits is 0",
       {{L"Custom0", L"20"}, {L"Custom3", L"-20"}, {L"Custom9", L"x"}, {L"Custom5", L"8"}},
       {16, 0, 0, -24, 0, 4, 0, 0, 0, -4}},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    StoreHolds(c.stored);
    CHECK(Loaded() == c.levels);
  }
  // The key is not created by a load.
  StoreHolds({});
  Loaded();
  CHECK_FALSE(testsupport::RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));

  // Saving adds the 4 back and does not clamp either: -6 is stored as "-2" and 16 as "20".
  const int32_t saved[kBandCount] = {-6, -1, 0, 1, 6, 16, 0, 0, 0, 2};
  {
    // The writing key lives only in this block, so it is gone before the checks below read the
    // store.
    SettingsKey store(SettingsKey::kWriting);
    SaveOwnCurve(store, saved);
  }
  CHECK(StoredText(L"Custom0") == L"-2");
  CHECK(StoredText(L"Custom5") == L"20");
  CHECK(StoredText(L"Baud0") == L"-");
  CHECK(Loaded() == std::vector<int32_t>(saved, saved + kBandCount));
  testsupport::DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath);
}

TEST_CASE("the curves are the eight presets, then Custom with the own levels") {
  const int32_t own[kBandCount] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2};
  struct Language {
    UiLanguage language;
    const wchar_t *custom;
  };
  const Language languages[] = {{UiLanguage::English, L"Custom"},
                                {UiLanguage::TraditionalChinese, L"\u81EA\u8A02"},
                                {UiLanguage::SimplifiedChinese, L"\u81EA\u5B9A\u4E49"}};
  for (const Language &l : languages) {
    const LabelTable labels(l.language);
    std::vector<EqPreset> presets;
    BuildPresetList(presets, labels);
    std::vector<EqPreset> curves;
    BuildCurveList(curves, own, labels);
    // Has to stop the test on a wrong size, since the checks below index the list up to
    // kOwnCurvePosition.
    REQUIRE(curves.size() == size_t(kCurveCount));
    for (int i = 0; i < kPresetCount; ++i) {
      CAPTURE(i);
      CHECK(curves[i].name == presets[i].name);
      CHECK(std::memcmp(curves[i].levels, presets[i].levels, sizeof own) == 0);
    }
    // The Chinese texts come out only where the ANSI code page is theirs.
    const UINT codePage = l.language == UiLanguage::TraditionalChinese ? 950 : 936;
    if (l.language == UiLanguage::English || GetACP() == codePage)
      CHECK(curves[kOwnCurvePosition].name == l.custom);
    CHECK(std::memcmp(curves[kOwnCurvePosition].levels, own, sizeof own) == 0);
  }
}

TEST_CASE("a set of levels is the first curve that has them, or none") {
  const int32_t flat[kBandCount] = {};
  // The same ten levels as the preset Rock, so two curves in the list match and their order
  // decides.
  const int32_t ownRock[kBandCount] = {3, 2, 1, 0, -1, -1, 0, 1, 2, 3};
  const int32_t own[kBandCount] = {0, 0, 0, 4, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char *name;
    const int32_t *own;
    std::vector<int32_t> levels;
    int32_t curve;
  };
  // The expected number is a position in the list, or -1 for no match. Presets come before the own
  // curve, so a tie goes to the preset: 6 for flat levels, 2 for ownRock. The last two cases
  // differ in band 9 alone, so a comparison that ended one band early would fail them.
  const Case cases[] = {
      {"Rock", own, {3, 2, 1, 0, -1, -1, 0, 1, 2, 3}, 2},
      {"Piano, the last preset", own, {2, 1, 0, 1, 2, 1, 2, 3, 2, 1}, 7},
      {"the own curve", own, {0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, kOwnCurvePosition},
      {"flat: Flat before a flat own curve", flat, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6},
      {"an own curve that is Rock: Rock", ownRock, {3, 2, 1, 0, -1, -1, 0, 1, 2, 3}, 2},
      {"one band off Rock: none", own, {3, 2, 1, 0, -1, -1, 0, 1, 2, 4}, -1},
      {"the last band alone differs from the own curve: none", own, {0, 0, 0, 4, 0, 0, 0, 0, 0, 1}, -1},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    std::vector<EqPreset> curves;
    BuildCurveList(curves, c.own, LabelTable(UiLanguage::English));
    CHECK(FindCurve(curves, c.levels.data()) == c.curve);
  }
}
