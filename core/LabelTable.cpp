// core/LabelTable.cpp
#include "core/LabelTable.h"
#include "core/TextConversion.h"

namespace {

const char *const kEnglish[kLabelCount] = {
    "Enable", "Equalizer", "Boost Volume", "Virtual 3D", "POP",  "LIVE",     "Rock",
    "Dance",  "Jazz",      "Classical",    "Flat",       "Piano", "Settings", "Custom",
};

// Big5 (code page 950) bytes.
const char *const kTraditionalChinese[kLabelCount] = {
    "\xB6\x7D\xB1\xD2",
    "\xB5\xA5\xA4\xC6\xBE\xB9",
    "\xAD\xB5\xB6\x71\xA5\x5B\xB1\x6A",
    "\xB5\xEA\xC0\xC0 3D",
    "\xAC\x79\xA6\xE6\xAD\xB5\xBC\xD6",
    "\xB2\x7B\xB3\xF5\xBA\x74\xA5\x58",
    "\xB7\x6E\xBA\x75",
    "\xBB\x52\xA6\xB1",
    "\xC0\xEF\xA4\x68",
    "\xA5\x6A\xA8\xE5",
    "\xA7\xE7\xB1\xA1",
    "\xBA\x74\xAB\xB5",
    "\xB3\x5D\xA9\x77",
    "\xA6\xDB\xAD\x71",
};

// GBK (code page 936) bytes.
const char *const kSimplifiedChinese[kLabelCount] = {
    "\xBF\xAA\xC6\xF4",
    "\xB5\xC8\xBB\xAF\xC6\xF7",
    "\xD2\xF4\xC1\xBF\xBC\xD3\xC7\xBF",
    "\xD0\xE9\xC4\xE2 3D",
    "\xC1\xF7\xD0\xD0\xD2\xF4\xC0\xD6",
    "\xCF\xD6\xB3\xA1\xD1\xDD\xB3\xF6",
    "\xD2\xA1\xB9\xF6",
    "\xCE\xE8\xC7\xFA",
    "\xBE\xF4\xCA\xBF",
    "\xB9\xC5\xB5\xE4",
    "\xCA\xE3\xC7\xE9",
    "\xD1\xDD\xD7\xE0",
    "\xC9\xE8\xB6\xA8",
    "\xD7\xD4\xB6\xA8\xD2\xE5",
};

}  // namespace

const char *const *LabelTexts(UiLanguage language) {
  // Keep the order English, Traditional, Simplified: all three have one type, so a swap would
  // still compile.
  return ForUiLanguage<const char *const *>(language, kEnglish, kTraditionalChinese,
                                            kSimplifiedChinese);
}

LabelTable::LabelTable() : texts(LabelTexts(GetUiLanguage())) {}

LabelTable::LabelTable(UiLanguage language) : texts(LabelTexts(language)) {}

LabelTable::~LabelTable() = default;

std::wstring LabelTable::GetLabel(LabelId id) const {
  // Ids index the array directly, so -1 or 13 must be turned away here.
  if (id < 0 || id >= kLabelCount) return std::wstring();
  // A static object of another file may ask before this table is built.
  const char *const *table = texts ? texts : LabelTexts(GetUiLanguage());
  wchar_t buffer[kLabelCapacity];
  if (!ToWide(table[id], buffer, kLabelCapacity)) return std::wstring();
  return std::wstring(buffer);
}

// Static storage is zeroed before constructors run, so texts reads as null until this is built;
// GetLabel relies on that.
LabelTable TheLabelTable;
