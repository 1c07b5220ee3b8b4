// tests/support/PrefixLanguage.h
// The language of the prefix a test program is built for: its row of
// tests/languages.txt, which vocaro_test gives the program as definitions.
// What the row says is the test's expectation of the system there, written
// apart from the language rule the programs apply.
#pragma once
#include <windows.h>
#include "core/UiLanguage.h"

#ifndef VOCARO_PREFIX_LANGUAGE
#error "a test program built by vocaro_test, which names its prefix's language"
#endif

namespace testsupport {

struct PrefixLanguage {
  const char *name;         // the row's name, also the prefix's
  LANGID systemLanguage;    // what GetSystemDefaultLangID reports there
  UINT codePage;            // what GetACP reports there
  UiLanguage picked;        // the texts the programs choose for that system language
  UiLanguage shown;         // the texts whose 8-bit bytes that code page converts
};

constexpr PrefixLanguage kPrefixLanguage = {
    VOCARO_PREFIX_LANGUAGE,
    VOCARO_PREFIX_SYSTEM_LANGUAGE,
    VOCARO_PREFIX_CODE_PAGE,
    UiLanguage::VOCARO_PREFIX_TEXTS_PICKED,
    UiLanguage::VOCARO_PREFIX_TEXTS_SHOWN,
};

}  // namespace testsupport
