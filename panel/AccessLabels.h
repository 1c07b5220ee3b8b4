// panel/AccessLabels.h
// The texts the control panel's keyboard, screen-reader and high-contrast
// layer adds to the label table: the graph's own name, the state words of a
// switch, the default actions and the band word of the graph's value. Held in
// the label table's three languages and code pages, chosen by the same rule.
#pragma once
#include <string>
#include "core/UiLanguage.h"

enum AccessLabelId : int {
  ALBL_EQUALIZER_CURVE = 0,  // the band graph's name
  ALBL_ON = 1,               // a switch that is on, in high contrast
  ALBL_OFF = 2,              // a switch that is off
  ALBL_CHECK = 3,            // default action: a click switches it on, or picks it
  ALBL_UNCHECK = 4,          // default action: a click switches it off
  ALBL_CLICK = 5,            // default action of the graph: the state sent again
  ALBL_BAND = 6,             // "Band" before a band's number in the graph's value
};
constexpr int kAccessLabelCount = 7;

// The label's 8-bit text in `language`; empty for an unknown id.
const char *AccessLabelText(AccessLabelId id, UiLanguage language);

// The label in `language`, converted as the label table converts (ToWide,
// the system's ANSI code page); empty when the conversion fails.
std::wstring AccessLabel(AccessLabelId id, UiLanguage language);
// The label in the language of the system, as the label table chooses it.
std::wstring AccessLabel(AccessLabelId id);
