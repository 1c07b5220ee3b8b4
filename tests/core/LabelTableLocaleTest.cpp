// tests/core/LabelTableLocaleTest.cpp
// The label table in a prefix of each test language: the language chosen from
// the real system language and the texts converted with the real ANSI code
// page. Built once for each language prefix but main; what the prefix
// reports and which texts it takes come from its row of tests/languages.txt.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "ExpectedLabels.h"
#include "core/EqPreset.h"
#include "core/LabelTable.h"
#include "core/UiLanguage.h"
#include "tests/support/PrefixLanguage.h"
#include "tests/support/PrintableText.h"

using testsupport::kPrefixLanguage;
using testsupport::Printable;

namespace {

using Column = const wchar_t *ExpectedLabel::*;

// The column of the expected texts that holds one language.
Column ColumnOf(UiLanguage language) {
  switch (language) {
    case UiLanguage::TraditionalChinese: return &ExpectedLabel::traditional;
    case UiLanguage::SimplifiedChinese: return &ExpectedLabel::simplified;
    case UiLanguage::English: break;
  }
  return &ExpectedLabel::english;
}

// One label written out apart from the expected texts, so that a wrong column
// there cannot pass alone.
std::wstring Virtual3D(UiLanguage language) {
  switch (language) {
    case UiLanguage::TraditionalChinese: return L"\u865B\u64EC 3D";
    case UiLanguage::SimplifiedChinese: return L"\u865A\u62DF 3D";
    case UiLanguage::English: break;
  }
  return L"Virtual 3D";
}

// Every label of the table against one language's column of the expected texts.
void CheckAllLabels(const LabelTable &table, Column column) {
  for (int id = 0; id < kLabelCount; ++id) {
    CAPTURE(id);
    std::wstring label = table.GetLabel(static_cast<LabelId>(id));
    CAPTURE(Printable(label));
    CHECK(label == kExpectedLabels[id].*column);
  }
}

}  // namespace

TEST_CASE("the prefix's system language picks the labels; its code page converts the texts it shows") {
  MESSAGE("language " << kPrefixLanguage.name);
  REQUIRE(GetSystemDefaultLangID() == kPrefixLanguage.systemLanguage);
  REQUIRE(GetACP() == kPrefixLanguage.codePage);

  const Column picked = ColumnOf(kPrefixLanguage.picked);
  CHECK(GetUiLanguage() == kPrefixLanguage.picked);
  CHECK(TheLabelTable.texts == LabelTexts(kPrefixLanguage.picked));
  CHECK(TheLabelTable.GetLabel(LBL_VIRTUAL_3D) == Virtual3D(kPrefixLanguage.picked));
  CheckAllLabels(TheLabelTable, picked);
  CheckAllLabels(LabelTable(), picked);

  std::vector<EqPreset> presets;
  BuildPresetList(presets);
  REQUIRE(presets.size() == 8u);
  for (int i = 0; i < 8; ++i) CHECK(presets[i].name == kExpectedLabels[LBL_POP + i].*picked);

  // The texts this code page shows, where the system language picks others:
  // Wine's locales never report the bare 0x0004 that picks Simplified Chinese,
  // so the table is made for that language directly.
  LabelTable shown(kPrefixLanguage.shown);
  CHECK(shown.GetLabel(LBL_VIRTUAL_3D) == Virtual3D(kPrefixLanguage.shown));
  CheckAllLabels(shown, ColumnOf(kPrefixLanguage.shown));
}
