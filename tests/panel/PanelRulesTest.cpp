// tests/panel/PanelRulesTest.cpp
// What the dialog does with each widget notification, the text of the
// message shown when an apply finds no device, and of the one shown without
// GDI+.
#include <doctest/doctest.h>
#include <cwchar>
#include "panel/ApplyFailure.h"
#include "panel/GdiplusLibrary.h"
#include "panel/WidgetDispatch.h"
#include "panel/WidgetIds.h"
#include "skin/CAnimItem.h"

// The mapping is called directly with plain numbers, so no window or device is needed. Both the
// event and the sender must match: each of the four acting pairs is also tried with the other
// event, which must give Ignore.
TEST_CASE("a notification is dispatched on its event and its sender's id") {
  struct Case {
    uint32_t event;
    int32_t sender;
    WidgetAction action;
  };
  const Case cases[] = {
      {AN_TOGGLED, IDW_BOOST_TOGGLE, WidgetAction::BoostFromToggle},
      {AN_TOGGLED, IDW_SURROUND_TOGGLE, WidgetAction::FlipSurround},
      {AN_EQCHANGED, IDW_PRESET_LIST, WidgetAction::TakePreset},
      {AN_EQCHANGED, IDW_BAND_GRAPH, WidgetAction::ResendGraph},
      // The right sender with the other event, other widgets, other events.
      {AN_EQCHANGED, IDW_BOOST_TOGGLE, WidgetAction::Ignore},
      {AN_EQCHANGED, IDW_SURROUND_TOGGLE, WidgetAction::Ignore},
      {AN_TOGGLED, IDW_PRESET_LIST, WidgetAction::Ignore},
      {AN_TOGGLED, IDW_BAND_GRAPH, WidgetAction::Ignore},
      {AN_TOGGLED, IDW_PANEL, WidgetAction::Ignore},
      {AN_EQCHANGED, IDW_EMBLEM, WidgetAction::Ignore},
      {AN_TOGGLED, IDW_BOOST_LABEL, WidgetAction::Ignore},
      {AN_TOGGLED, 1, WidgetAction::Ignore},  // the equalizer's own background panel
      {0x1001, IDW_BOOST_TOGGLE, WidgetAction::Ignore},
      {0x3000, IDW_PRESET_LIST, WidgetAction::Ignore},
      {0, 0, WidgetAction::Ignore},
  };
  for (const Case &c : cases) {
    // CHECK goes on after a failure, so the captured event and sender tell which row failed.
    CAPTURE(c.event);
    CAPTURE(c.sender);
    CHECK(WidgetActionFor(c.event, c.sender) == c.action);
  }
}

// The two arrays are matched by position, so an id and its number must be added at the same place
// in both. The numbers have gaps (4102, 4104, then 4108) and cannot be derived by counting on from
// the first.
TEST_CASE("the widget ids and the device check timer have their fixed values") {
  const int32_t ids[] = {IDW_PANEL,          IDW_EMBLEM,          IDW_BOOST_TOGGLE,
                         IDW_BAND_GRAPH,     IDW_BOOST_LABEL,     IDW_EQUALIZER_LABEL,
                         IDW_SURROUND_LABEL, IDW_SURROUND_TOGGLE, IDW_PRESET_LIST};
  const int32_t expected[] = {4097, 4098, 4099, 4100, 4101, 4102, 4104, 4108, 4109};
  // The 9 is the length of both arrays and must change with them: entries beyond it would go
  // unchecked, and a shorter array would be read past its end.
  for (int i = 0; i < 9; ++i) CHECK(ids[i] == expected[i]);
  CHECK(DeviceCheckTimer == 28817u);
  CHECK(DeviceCheckPeriodMs == 1000u);
}

TEST_CASE("the failure message carries the code it is given") {
  struct Case {
    int32_t code;
    const wchar_t *text;
  };
  // INT32_MIN gives the longest text an int32_t can, 11 characters with its sign, so that row also
  // shows that kApplyFailureChars leaves room for the widest code and the terminator.
  const Case cases[] = {
      {-1, L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(-1)"},
      {0, L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(0)"},
      {-9999, L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(-9999)"},
      {INT32_MIN, L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(-2147483648)"},
  };
  for (const Case &c : cases) {
    CAPTURE(c.code);
    wchar_t text[kApplyFailureChars];
    FormatApplyFailure(c.code, text);
    CHECK(std::wcscmp(text, c.text) == 0);
  }
  CHECK(std::wcscmp(ApplyFailureCaption, L"VocaroCPL") == 0);
  // 0x30 is MB_ICONWARNING with MB_OK, which is zero: a single OK button and no Cancel.
  CHECK(ApplyFailureStyle == 0x30u);
}

// The system folder is passed in, so the Windows 2000 path can be tried on any system. The whole
// text is compared, so a change of wording or line breaks has to be made here too.
TEST_CASE("without GDI+ the message says what is needed, where to get it and where it goes") {
  CHECK(GdiplusMissingText(L"C:\\WINNT\\system32") ==
        L"The Vocaro control panel needs Microsoft GDI+ (gdiplus.dll), which was not found on "
        L"this computer.\r\n\r\n"
        L"GDI+ is part of Windows XP and later. On Windows 2000, download the GDI+ "
        L"redistributable from the Microsoft Download Center, copy the gdiplus.dll it contains "
        L"into C:\\WINNT\\system32, and then open the control panel again.");
  // The MB_ constants are signed longs; the cast keeps the comparison unsigned on both sides.
  CHECK(GdiplusMissingStyle == UINT(MB_OK | MB_ICONERROR));
  CHECK(kExitNoGdiplus == 126);  // ERROR_MOD_NOT_FOUND
}
