// core/LabelTable.h
// The user-interface labels in English, Traditional Chinese (Big5,
// code page 950) and Simplified Chinese (GBK, code page 936), chosen once by
// the system's default language.
#pragma once
#include <string>
#include "core/UiLanguage.h"

enum LabelId : int {
  LBL_ENABLE = 0,
  LBL_EQUALIZER = 1,
  LBL_BOOST_VOLUME = 2,
  LBL_VIRTUAL_3D = 3,
  LBL_POP = 4,
  LBL_LIVE = 5,
  LBL_ROCK = 6,
  LBL_DANCE = 7,
  LBL_JAZZ = 8,
  LBL_CLASSICAL = 9,
  LBL_FLAT = 10,
  LBL_PIANO = 11,
  LBL_SETTINGS = 12,
  LBL_CUSTOM = 13,
};
constexpr int kLabelCount = 14;

// Capacity of the buffer a label is converted into, in wide characters.
constexpr int kLabelCapacity = 128;

// One language's kLabelCount 8-bit texts, indexed by LabelId.
const char *const *LabelTexts(UiLanguage language);

class LabelTable {
 public:
  // Takes the texts of the language GetUiLanguage gives.
  LabelTable();
  // Takes the texts of the given language (tests, and callers that know it).
  explicit LabelTable(UiLanguage language);
  virtual ~LabelTable();

  // The label converted with ToWide as a new text owned by the caller; an
  // empty text when the conversion fails. Only ids 0 to kLabelCount - 1 exist.
  std::wstring GetLabel(LabelId id) const;

  const char *const *texts;  // borrowed: one language's static array
};

// The process-wide table, built during static initialisation.
extern LabelTable TheLabelTable;
