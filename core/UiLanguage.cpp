// core/UiLanguage.cpp
#include "core/UiLanguage.h"

UiLanguage UiLanguageForLangId(LANGID langId) {
  if (langId == 0x0404) return UiLanguage::TraditionalChinese;  // Chinese (Taiwan)
  // Only the bare language id; 0x0804 (PRC) and the other Chinese locales are English.
  if (langId == 0x0004) return UiLanguage::SimplifiedChinese;
  return UiLanguage::English;
}

UiLanguage GetUiLanguage() { return UiLanguageForLangId(GetSystemDefaultLangID()); }
