// tests/core/LabelTableTest.cpp
// The label table's stored bytes in their code pages, the language rule
// through its identifier, ToWide's capacity rule and GetLabel's buffers.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include "ExpectedLabels.h"
#include "core/LabelTable.h"
#include "core/TextConversion.h"
#include "core/UiLanguage.h"
#include "tests/support/PrintableText.h"

using testsupport::Printable;

namespace {

// The bytes converted strictly in the given code page; "<invalid>" when they
// are not valid text there.
std::wstring Convert(UINT codePage, const char *bytes) {
  wchar_t text[128];
  // The length -1 converts the terminator too, so even an empty text gives n = 1 and 0 can mean
  // failure alone. MB_ERR_INVALID_CHARS makes a bad byte sequence fail instead of turning into a
  // replacement character.
  int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, -1, text, 128);
  return n > 0 ? std::wstring(text) : L"<invalid>";
}

// The Unicode text back in the code page, to prove the bytes are the
// code page's own form of the text (no lossy or alternative encoding).
std::string Encode(UINT codePage, const wchar_t *text) {
  char bytes[128];
  BOOL defaulted = FALSE;
  // The call still succeeds when a character has no form in the code page and a substitute is
  // stored, so n alone would let that pass; defaulted reports it.
  int n = WideCharToMultiByte(codePage, 0, text, -1, bytes, 128, nullptr, &defaulted);
  return n > 0 && !defaulted ? std::string(bytes) : "<unmappable>";
}

}  // namespace

// Both directions are checked because several byte sequences may decode to one character: decoding
// shows what the bytes mean, encoding shows that they are the form the system itself would choose.
TEST_CASE("each stored text is exactly the table's text in its code page") {
  const char *const *english = LabelTexts(UiLanguage::English);
  const char *const *traditional = LabelTexts(UiLanguage::TraditionalChinese);
  const char *const *simplified = LabelTexts(UiLanguage::SimplifiedChinese);
  for (int id = 0; id < kLabelCount; ++id) {
    CAPTURE(id);
    CAPTURE(Printable(kExpectedLabels[id].traditional));
    CAPTURE(Printable(kExpectedLabels[id].simplified));
    CHECK(Convert(20127, english[id]) == kExpectedLabels[id].english);  // US-ASCII
    CHECK(Convert(950, traditional[id]) == kExpectedLabels[id].traditional);
    CHECK(Convert(936, simplified[id]) == kExpectedLabels[id].simplified);
    CHECK(Encode(950, kExpectedLabels[id].traditional) == traditional[id]);
    CHECK(Encode(936, kExpectedLabels[id].simplified) == simplified[id]);
  }
}

TEST_CASE("the language rule: 0x0404 Traditional, exactly 0x0004 Simplified, all else English") {
  struct Case {
    LANGID id;
    UiLanguage language;
  };
  // Rows such as 0x0804 and 0x0C04 have the same primary language bits as 0x0404, so a rule that
  // ignored the sublanguage would fail. 0x0104 and 0x0400 catch a comparison of the low or the
  // high byte alone.
  const Case cases[] = {
      {0x0404, UiLanguage::TraditionalChinese}, {0x0004, UiLanguage::SimplifiedChinese},
      {0x0804, UiLanguage::English},            {0x0409, UiLanguage::English},
      {0x0C04, UiLanguage::English},            {0x1004, UiLanguage::English},
      {0x1404, UiLanguage::English},            {0x7C04, UiLanguage::English},
      {0x0000, UiLanguage::English},            {0x0411, UiLanguage::English},
      {0x0104, UiLanguage::English},            {0x0400, UiLanguage::English},
  };
  for (const Case &c : cases) {
    CAPTURE(c.id);
    CHECK(UiLanguageForLangId(c.id) == c.language);
  }
  // Holds on a machine of any language, because both sides start from the same system identifier.
  CHECK(GetUiLanguage() == UiLanguageForLangId(GetSystemDefaultLangID()));
}

TEST_CASE("a table built for a system language holds that language's texts") {
  struct Case {
    LANGID id;
    const wchar_t *virtual3d;
    UINT codePage;
  };
  const Case cases[] = {
      {0x0404, L"\u865B\u64EC 3D", 950},
      {0x0004, L"\u865A\u62DF 3D", 936},
      {0x0804, L"Virtual 3D", 20127},
      {0x0409, L"Virtual 3D", 20127},
  };
  for (const Case &c : cases) {
    CAPTURE(c.id);
    LabelTable table(UiLanguageForLangId(c.id));
    // Decodes the stored bytes with the row's own code page instead of calling GetLabel, so the
    // Chinese rows do not depend on the system's ANSI code page.
    CHECK(Convert(c.codePage, table.texts[LBL_VIRTUAL_3D]) == c.virtual3d);
  }
  LabelTable system;
  // These compare pointers, not characters: a table refers to the array that LabelTexts gives for
  // its language.
  CHECK(system.texts == LabelTexts(GetUiLanguage()));
  CHECK(TheLabelTable.texts == LabelTexts(GetUiLanguage()));
}

TEST_CASE("ToWide needs room for the whole text and its terminator") {
  struct Case {
    const char *text;
    int capacity;
    bool converted;
  };
  // "Equalizer" has nine characters, so 9 lacks the terminator's place and 10 just fits; by the
  // same count the empty text needs 1. Zero is a case of its own because MultiByteToWideChar takes
  // an output size of 0 as a question about the length and returns a positive count.
  const Case cases[] = {
      {"Equalizer", 9, false}, {"Equalizer", 10, true}, {"Equalizer", 128, true},
      {"Equalizer", 0, false}, {"Equalizer", -1, false}, {"", 1, true}, {"", 0, false},
  };
  for (const Case &c : cases) {
    CAPTURE(c.text);
    CAPTURE(c.capacity);
    wchar_t dest[130];
    // The marker tells untouched places from written ones: index length + 1 after a success, index
    // 0 after a failure.
    for (wchar_t &w : dest) w = L'#';
    CHECK(ToWide(c.text, dest, c.capacity) == c.converted);
    if (c.converted) {
      const size_t length = std::strlen(c.text);
      CHECK(std::wstring(dest) == std::wstring(c.text, c.text + length));
      CHECK(dest[length + 1] == L'#');  // nothing past the terminator
    } else {
      CHECK(dest[0] == L'#');  // nothing written
    }
  }
  wchar_t dest[4];
  CHECK_FALSE(ToWide(nullptr, dest, 4));
}

TEST_CASE("GetLabel gives a new text of its own each time") {
  LabelTable table(UiLanguage::English);
  std::wstring first = table.GetLabel(LBL_EQUALIZER);
  std::wstring second = table.GetLabel(LBL_EQUALIZER);
  CHECK(first == L"Equalizer");
  CHECK(first == second);
  CHECK(first.c_str() != second.c_str());
  // Changing one result must not reach the table or a later result.
  first[0] = L'X';
  CHECK(table.GetLabel(LBL_EQUALIZER) == L"Equalizer");
}

TEST_CASE("English labels come out as the table's texts, all within the label buffer") {
  LabelTable table(UiLanguage::English);
  size_t longest = 0;
  for (int id = 0; id < kLabelCount; ++id) {
    CAPTURE(id);
    std::wstring label = table.GetLabel(static_cast<LabelId>(id));
    CHECK(label == kExpectedLabels[id].english);
    longest = label.size() > longest ? label.size() : longest;
  }
  CHECK(longest == 12u);  // "Boost Volume"
  CHECK(longest < static_cast<size_t>(kLabelCapacity));
  // Ids outside the table give an empty text instead of reading past it.
  CHECK(table.GetLabel(static_cast<LabelId>(kLabelCount)).empty());
  CHECK(table.GetLabel(static_cast<LabelId>(-1)).empty());
}

TEST_CASE("a label that does not fit the label buffer comes out as an empty text") {
  static const std::string tooLong(kLabelCapacity, 'x');  // 128 characters and a terminator
  // 127 characters and the terminator fill the capacity of 128 exactly, the longest label that
  // still comes through.
  static const std::string fits(kLabelCapacity - 1, 'y');
  const char *texts[kLabelCount] = {};
  // Replaces the null pointers of the initializer, so that the other entries are real empty texts;
  // entry 2 is read at the end.
  for (const char *&text : texts) text = "";
  texts[0] = tooLong.c_str();
  texts[1] = fits.c_str();
  LabelTable table(UiLanguage::English);
  // The table keeps a pointer to this array, so the array and its strings must outlive the
  // GetLabel calls.
  table.texts = texts;
  CHECK(table.GetLabel(LBL_ENABLE).empty());
  CHECK(table.GetLabel(LBL_EQUALIZER) == std::wstring(kLabelCapacity - 1, L'y'));
  CHECK(table.GetLabel(LBL_BOOST_VOLUME).empty());
}
