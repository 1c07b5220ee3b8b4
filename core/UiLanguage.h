// core/UiLanguage.h
// The language rule: which of the three label languages a system language
// identifier selects. Shared by the label table and the installer's messages.
#pragma once
#include <windows.h>

enum class UiLanguage { English, TraditionalChinese, SimplifiedChinese };

// 0x0404 -> Traditional Chinese, exactly 0x0004 -> Simplified Chinese,
// everything else (0x0804, 0x0C04, 0x1004, 0x1404 among them) -> English.
UiLanguage UiLanguageForLangId(LANGID langId);

// The rule applied to the system's default language (not the user's).
UiLanguage GetUiLanguage();

// Of three things, the one that serves a language (English serves every
// language that is not one of the two Chinese ones).
template <typename T>
constexpr T ForUiLanguage(UiLanguage language, T english, T traditional, T simplified) {
  return language == UiLanguage::TraditionalChinese  ? traditional
         : language == UiLanguage::SimplifiedChinese ? simplified
                                                     : english;
}
