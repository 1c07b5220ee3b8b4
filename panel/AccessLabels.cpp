// panel/AccessLabels.cpp
#include "panel/AccessLabels.h"
#include "core/LabelTable.h"
#include "core/TextConversion.h"

namespace {

// Each label in English, then in Big5 (code page 950) and GBK (code page
// 936) bytes.
struct LabelRow {
  const char *english;
  const char *traditional;
  const char *simplified;
};

const LabelRow kTexts[kAccessLabelCount] = {
    {"Equalizer curve", "\xB5\xA5\xA4\xC6\xBE\xB9\xA6\xB1\xBD\x75",
     "\xB5\xC8\xBB\xAF\xC6\xF7\xC7\xFA\xCF\xDF"},
    {"On", "\xB6\x7D", "\xBF\xAA"},
    {"Off", "\xC3\xF6", "\xB9\xD8"},
    {"Check", "\xA4\xC4\xBF\xEF", "\xB9\xB4\xD1\xA1"},
    {"Uncheck", "\xA8\xFA\xAE\xF8\xA4\xC4\xBF\xEF", "\xC8\xA1\xCF\xFB\xB9\xB4\xD1\xA1"},
    {"Click", "\xAB\xF6\xA4\x40\xA4\x55", "\xB5\xA5\xBB\xF7"},
    {"Band", "\xC0\x57\xAC\x71", "\xC6\xB5\xB6\xCE"},
};

}  // namespace

const char *AccessLabelText(AccessLabelId id, UiLanguage language) {
  if (id < 0 || id >= kAccessLabelCount) return "";
  const LabelRow &row = kTexts[id];
  return ForUiLanguage<const char *>(language, row.english, row.traditional, row.simplified);
}

std::wstring AccessLabel(AccessLabelId id, UiLanguage language) {
  if (id < 0 || id >= kAccessLabelCount) return std::wstring();
  wchar_t buffer[kLabelCapacity];
  if (!ToWide(AccessLabelText(id, language), buffer, kLabelCapacity)) return std::wstring();
  return std::wstring(buffer);
}

std::wstring AccessLabel(AccessLabelId id) { return AccessLabel(id, GetUiLanguage()); }
