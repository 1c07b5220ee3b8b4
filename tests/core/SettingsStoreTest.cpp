// tests/core/SettingsStoreTest.cpp
// The per-user settings store against the real registry of the prefix: the
// _wtoi parsing rule, defaults, the value names and texts written, and a read
// path that never creates the key.
#include <doctest/doctest.h>
#include <windows.h>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>
#include "core/SettingsStore.h"
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryValues.h"

using testsupport::CreateRegistryKey;
using testsupport::DeleteRegistryTree;
using testsupport::Printable;
using testsupport::ReadRegistryValue;
using testsupport::RegistryKeyExists;
using testsupport::WriteRegistryDword;
using testsupport::WriteRegistryText;

namespace {

// The stored value as REG_SZ text, or "<type N>" for another type.
std::wstring StoredText(const wchar_t *name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  // Reads the raw bytes through the test helper rather than SettingsStore, so a mistake shared by
  // the store's saving and loading cannot hide itself.
  if (!ReadRegistryValue(HKEY_CURRENT_USER, SettingsKeyPath, name, type, data))
    return L"<missing>";
  if (type != REG_SZ) return L"<type " + std::to_wstring(type) + L">";
  // A REG_SZ value can be stored without its terminator, and the string built below would then run
  // past the data. The last two bytes must be zero: "1" is the four bytes 31 00 00 00. The size
  // test comes first, since it guards both indexes.
  if (data.size() < 2 || data[data.size() - 1] || data[data.size() - 2]) return L"<no terminator>";
  return std::wstring(reinterpret_cast<const wchar_t *>(data.data()));
}

// Clears the key on both sides of a test. The destructor also runs when a failed REQUIRE leaves
// the test early, so no values leak into the next one.
struct FreshStore {
  FreshStore() { DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath); }
  ~FreshStore() { DeleteRegistryTree(HKEY_CURRENT_USER, SettingsKeyPath); }
};

}  // namespace

TEST_CASE("ParseNumber follows _wtoi of the C runtime") {
  struct Case {
    const wchar_t *text;
    int32_t number;
  };
  // Parsing stops at the first character that does not fit, so "1e3" is 1 and "0x1F" is 0. Numbers
  // out of range stop at INT_MAX or INT_MIN, while leading zeros do not count towards the range.
  // The space characters stand in a literal of their own because a hex escape would otherwise
  // swallow the 5 as another hex digit.
  const Case cases[] = {
      {L"1", 1},
      {L"01", 1},
      {L"2", 2},
      {L"yes", 0},
      {L" 7x", 7},
      {L"", 0},
      {L"-5", -5},
      {L"+5", 5},
      {L"-0", 0},
      {L"5 6", 5},
      {L"0x1F", 0},
      {L"1e3", 1},
      {L"000000000000000000042", 42},
      {L"2147483647", INT_MAX},
      {L"2147483648", INT_MAX},
      {L"4294967297", INT_MAX},
      {L"99999999999", INT_MAX},
      {L"-2147483648", INT_MIN},
      {L"-2147483649", INT_MIN},
      {L"-99999999999", INT_MIN},
      {L"\t\n\v\f\r 9", 9},
      {L"\x3000" L"5", 5},  // ideographic space
      {L"\xA0" L"5", 5},    // no-break space
      {L"+-5", 0},
      {L"--5", 0},
      {L"- 5", 0},
      {L"\xFF11\xFF12", 12},  // fullwidth digits
      {L"\x0661\x0662", 12},  // Arabic-Indic digits
      {L"4\x0966", 40},       // Devanagari zero
      {L"\x2460", 0},         // a circled one is no decimal digit
  };
  for (const Case &c : cases) {
    CAPTURE(Printable(c.text));
    CHECK(SettingsStore::ParseNumber(c.text) == c.number);
    // The runtime is held to the same table, so a wrong expectation is not blamed on ParseNumber.
    CHECK(_wtoi(c.text) == c.number);
  }
  // Null is tried on ParseNumber alone: _wtoi treats it as an invalid parameter, which by default
  // ends the program.
  CHECK(SettingsStore::ParseNumber(nullptr) == 0);
}

TEST_CASE("every decimal digit script the C runtime takes is taken the same way") {
  const wchar_t zeros[] = {0x0030, 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0C66,
                           0x0CE6, 0x0D66, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};
  for (wchar_t zero : zeros) {
    // Twelve characters a script: its ten digits and one neighbour on either side, so a range that
    // is one too wide or too narrow is caught. For the first entry this runs from '/' to ':'.
    for (wchar_t c = zero - 1; c <= zero + 10; ++c) {
      // The leading 1 tells a zero digit from a character that is no digit: the first gives 10,
      // the second 1. Alone, both would give 0.
      const wchar_t text[] = {L'1', c, 0};
      CAPTURE(static_cast<unsigned>(c));
      CHECK(SettingsStore::ParseNumber(text) == _wtoi(text));
    }
  }
}

TEST_CASE("BandValueName spells Baud with the index") {
  struct Case {
    int band;
    const wchar_t *name;
  };
  // The index is not checked against the number of bands; 10 and -1 are spelled out like any
  // other.
  const Case cases[] = {{0, L"Baud0"}, {3, L"Baud3"}, {9, L"Baud9"}, {10, L"Baud10"}, {-1, L"Baud-1"}};
  for (const Case &c : cases) {
    // Sixteen characters hold every int: the longest name, "Baud-2147483648", has 15 and its
    // terminator makes 16.
    wchar_t name[16];
    CHECK(std::wstring(SettingsStore::BandValueName(c.band, name)) == c.name);
  }
}

TEST_CASE("stored texts load as the _wtoi rule reads them") {
  struct Case {
    const wchar_t *text;
    bool boost;
    int32_t number;
  };
  // Boost is true only where the number is exactly 1, so "01" counts and "2" does not. The other
  // two loads return the number itself, negative and clamped ones included.
  const Case cases[] = {
      {L"1", true, 1},    {L"01", true, 1},   {L"2", false, 2},  {L"yes", false, 0},
      {L" 7x", false, 7}, {L"", false, 0},    {L"-5", false, -5}, {L"x", false, 0},
      {L"99999999999", false, INT_MAX},       {L"-99999999999", false, INT_MIN},
  };
  FreshStore store;
  for (const Case &c : cases) {
    CAPTURE(Printable(c.text));
    REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Enable", c.text));
    REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Surround", c.text));
    REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud0", c.text));
    CHECK(SettingsStore::LoadBoost() == c.boost);
    CHECK(SettingsStore::LoadSurround() == c.number);
    CHECK(SettingsStore::LoadBandValue(0) == c.number);
    // 77 is no number of the table, so a fallback to the default would show. Text that is no
    // number must give 0 instead, because the value does exist.
    CHECK(SettingsStore::ReadInt(L"Baud0", 77) == c.number);
  }
}

TEST_CASE("without the key every load gives its default and the key stays absent") {
  FreshStore store;
  CHECK(SettingsStore::LoadBandValue(3) == 4);
  CHECK_FALSE(SettingsStore::LoadBoost());
  CHECK(SettingsStore::LoadSurround() == 0);
  CHECK(SettingsStore::ReadInt(L"Anything", -123) == -123);
  // Checked after all the loads and before the first save, since that save creates the key.
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));

  SettingsStore::SaveBoost(true);
  CHECK(RegistryKeyExists(HKEY_CURRENT_USER, SettingsKeyPath));
  CHECK(StoredText(L"Enable") == L"1");
  CHECK(SettingsStore::LoadBoost());
}

TEST_CASE("missing, mistyped and oversized values read as the default") {
  FreshStore store;
  REQUIRE(CreateRegistryKey(HKEY_CURRENT_USER, SettingsKeyPath));
  CHECK(SettingsStore::LoadBandValue(5) == 4);  // key there, value missing

  REQUIRE(WriteRegistryDword(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud0", 7));
  // A DWORD is not converted: the stored 7 is ignored and the band's default of 4 comes back.
  CHECK(SettingsStore::LoadBandValue(0) == 4);
  REQUIRE(WriteRegistryDword(HKEY_CURRENT_USER, SettingsKeyPath, L"Enable", 1));
  // Had the type been ignored, the DWORD 1 would have switched boost on.
  CHECK_FALSE(SettingsStore::LoadBoost());

  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud1", L"6", REG_EXPAND_SZ));
  // REG_EXPAND_SZ is accepted as text. 6 is not the default, so it must have come from the value.
  CHECK(SettingsStore::LoadBandValue(1) == 6);

  // Over the read buffer: the default, however the text begins.
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath, L"Baud2", std::wstring(300, L'7')));
  // Parsing a cut-off run of sevens would give INT_MAX, so a 4 shows that the text was dropped as
  // a whole.
  CHECK(SettingsStore::LoadBandValue(2) == 4);
  // 254 characters (WriteString's limit) read back whole.
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, SettingsKeyPath,
                            L"Baud3", std::wstring(253, L'0') + L"7"));
  // The only digit that counts is the last one; losing even one character at the end would give 0.
  CHECK(SettingsStore::LoadBandValue(3) == 7);
}

TEST_CASE("saves write decimal REG_SZ texts under the value names") {
  FreshStore store;
  SettingsStore::SaveSurround(true);
  CHECK(StoredText(L"Surround") == L"1");
  SettingsStore::SaveSurround(false);
  CHECK(StoredText(L"Surround") == L"0");
  SettingsStore::SaveBoost(false);
  CHECK(StoredText(L"Enable") == L"0");

  struct Case {
    int band;
    int32_t value;
    const wchar_t *text;
  };
  // Values are neither clamped nor checked: -7 and both ends of int32_t come back unchanged, and
  // band 12 gets a value of its own.
  const Case cases[] = {{0, 4, L"4"}, {9, 8, L"8"}, {3, 0, L"0"}, {4, -7, L"-7"},
                        {5, INT_MAX, L"2147483647"}, {6, INT_MIN, L"-2147483648"}, {12, 5, L"5"}};
  for (const Case &c : cases) {
    CAPTURE(c.band);
    SettingsStore::SaveBandValue(c.band, c.value);
    wchar_t name[16];
    SettingsStore::BandValueName(c.band, name);
    CHECK(StoredText(name) == c.text);
    CHECK(SettingsStore::LoadBandValue(c.band) == c.value);
  }
  CHECK(SettingsStore::WriteInt(L"Other", 31));
  CHECK(StoredText(L"Other") == L"31");
  CHECK(SettingsStore::ReadInt(L"Other", 0) == 31);
}

TEST_CASE("a settings key the user may read but not write loads its values and takes no writes") {
  FreshStore store;
  // Both values are saved before the key becomes read-only, and neither is a default, so the loads
  // below can only succeed by reading the key.
  SettingsStore::SaveBoost(true);
  SettingsStore::SaveBandValue(0, 7);
  // Declared after `store`, so it is destroyed first, before the destructor of `store` deletes the
  // key.
  testsupport::ReadOnlyKey readOnly(HKEY_CURRENT_USER, SettingsKeyPath);
  REQUIRE(readOnly.Applied());

  CHECK(SettingsStore::LoadBoost());
  CHECK(SettingsStore::LoadBandValue(0) == 7);
  // The refusal is reported through the return value, and the stored 1 stays as it was.
  CHECK_FALSE(SettingsStore::WriteInt(L"Enable", 0));
  CHECK(StoredText(L"Enable") == L"1");
}
