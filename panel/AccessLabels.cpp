// panel/AccessLabels.cpp
#include "panel/AccessLabels.h"
#include "core/LabelTable.h"
#include "core/TextConversion.h"

namespace {

const char *const kEnglish[kAccessLabelCount] = {
    "Equalizer curve", "On", "Off", "Check", "Uncheck", "Click", "Band",
};

// Big5 (code page 950) bytes.
const char *const kTraditionalChinese[kAccessLabelCount] = {
    "\xB5\xA5\xA4\xC6\xBE\xB9\xA6\xB1\xBD\x75",  // equalizer curve
    "\xB6\x7D",                                  // on
    "\xC3\xF6",                                  // off
    "\xA4\xC4\xBF\xEF",                          // check
    "\xA8\xFA\xAE\xF8\xA4\xC4\xBF\xEF",          // uncheck
    "\xAB\xF6\xA4\x40\xA4\x55",                  // click
    "\xC0\x57\xAC\x71",                          // band
};

// GBK (code page 936) bytes.
const char *const kSimplifiedChinese[kAccessLabelCount] = {
    "\xB5\xC8\xBB\xAF\xC6\xF7\xC7\xFA\xCF\xDF",
    "\xBF\xAA",
    "\xB9\xD8",
    "\xB9\xB4\xD1\xA1",
    "\xC8\xA1\xCF\xFB\xB9\xB4\xD1\xA1",
    "\xB5\xA5\xBB\xF7",
    "\xC6\xB5\xB6\xCE",
};

}  // namespace

const char *const *AccessLabelTexts(UiLanguage language) {
  return ForUiLanguage<const char *const *>(language, kEnglish, kTraditionalChinese,
                                            kSimplifiedChinese);
}

std::wstring AccessLabel(AccessLabelId id, UiLanguage language) {
  if (id < 0 || id >= kAccessLabelCount) return std::wstring();
  wchar_t buffer[kLabelCapacity];
  if (!ToWide(AccessLabelTexts(language)[id], buffer, kLabelCapacity)) return std::wstring();
  return std::wstring(buffer);
}

std::wstring AccessLabel(AccessLabelId id) { return AccessLabel(id, GetUiLanguage()); }
