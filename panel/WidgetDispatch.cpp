// panel/WidgetDispatch.cpp
#include "panel/WidgetDispatch.h"

#include "panel/WidgetIds.h"
#include "skin/CAnimItem.h"

// Picks the dialog's action by event, then by sender; a pair not listed, such as AN_EQEDITED from
// IDW_PRESET_LIST, falls through both tests to Ignore, so a new widget needs its own line here.
WidgetAction WidgetActionFor(uint32_t event, int32_t senderId) {
  if (event == AN_TOGGLED) {
    if (senderId == IDW_BOOST_TOGGLE) return WidgetAction::BoostFromToggle;
    if (senderId == IDW_SURROUND_TOGGLE) return WidgetAction::FlipSurround;
  } else if (event == AN_EQCHANGED) {
    if (senderId == IDW_PRESET_LIST) return WidgetAction::TakePreset;
    if (senderId == IDW_BAND_GRAPH) return WidgetAction::ResendGraph;
  } else if (event == AN_EQEDITED) {
    if (senderId == IDW_BAND_GRAPH) return WidgetAction::TakeEdit;
  }
  return WidgetAction::Ignore;
}
