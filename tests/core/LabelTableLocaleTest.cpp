// tests/core/LabelTableLocaleTest.cpp
// The label table in a prefix with a Chinese system locale: the language
// chosen from the real system language and the texts converted with the
// real ANSI code page. Built once for zh_TW and once for zh_CN.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "ExpectedLabels.h"
#include "core/EqPreset.h"
#include "core/LabelTable.h"
#include "core/UiLanguage.h"
#include "tests/support/PrintableText.h"

using testsupport::Printable;

namespace {

// Every label of the table against one language's column of the expected texts.
void CheckAllLabels(const LabelTable &table, const wchar_t *ExpectedLabel::*column) {
  for (int id = 0; id < kLabelCount; ++id) {
    CAPTURE(id);
    std::wstring label = table.GetLabel(static_cast<LabelId>(id));
    CAPTURE(Printable(label));
    CHECK(label == kExpectedLabels[id].*column);
  }
}

}  // namespace

#if defined(CORE_LOCALE_ZH_TW)

TEST_CASE("with system language 0x0404 and code page 950 every label is Traditional Chinese") {
  REQUIRE(GetSystemDefaultLangID() == 0x0404);
  REQUIRE(GetACP() == 950u);
  CHECK(GetUiLanguage() == UiLanguage::TraditionalChinese);
  CHECK(TheLabelTable.texts == LabelTexts(UiLanguage::TraditionalChinese));
  CHECK(TheLabelTable.GetLabel(LBL_VIRTUAL_3D) == L"\u865B\u64EC 3D");
  CheckAllLabels(TheLabelTable, &ExpectedLabel::traditional);
  CheckAllLabels(LabelTable(), &ExpectedLabel::traditional);

  std::vector<EqPreset> presets;
  BuildPresetList(presets);
  REQUIRE(presets.size() == 8u);
  for (int i = 0; i < 8; ++i) CHECK(presets[i].name == kExpectedLabels[LBL_POP + i].traditional);
}

#elif defined(CORE_LOCALE_ZH_CN)

TEST_CASE("with system language 0x0804 the labels are English; 0x0004 gives Simplified Chinese") {
  REQUIRE(GetSystemDefaultLangID() == 0x0804);
  REQUIRE(GetACP() == 936u);
  CHECK(GetUiLanguage() == UiLanguage::English);
  CheckAllLabels(TheLabelTable, &ExpectedLabel::english);
  // Wine's locales never report 0x0004: the identifier goes through the rule directly.
  LabelTable simplified(UiLanguageForLangId(0x0004));
  CHECK(simplified.GetLabel(LBL_VIRTUAL_3D) == L"\u865A\u62DF 3D");
  CheckAllLabels(simplified, &ExpectedLabel::simplified);
}

#else
#error "built for one locale: CORE_LOCALE_ZH_TW or CORE_LOCALE_ZH_CN"
#endif
