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
