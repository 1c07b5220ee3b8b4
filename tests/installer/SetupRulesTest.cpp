// The rules of the setup layer: which devices and INFs belong to the package,
// the "Del" texts and the ANSI conversions.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include "core/TextConversion.h"
#include "installer/system/AnsiText.h"
#include "installer/setup/DriverRemoval.h"
#include "installer/setup/SetupMatch.h"

TEST_CASE("a device matches when its instance id holds a supported hardware id") {
  struct Case { const wchar_t *instanceId; bool supported; };
  const Case cases[] = {
      {L"USB\\VID_5A17&PID_0B52&MI_00", true},
      {L"USB\\VID_5A17&PID_0B41&MI_00", true},
      {L"USB\\VID_5A17&PID_0B52&MI_00\\6&2C4E61F&0&0000", true},
      {L"USB\\VID_5A17&PID_0B41&MI_00\\7&11&0&0001", true},
      {L"USB\\VID_5A17&PID_0B52&MI_01\\6&2C4E61F&0&0001", false},
      {L"USB\\VID_5A17&PID_0B41&MI_02", false},
      {L"usb\\vid_5a17&pid_0b52&mi_00\\1", false},
      {L"USB\\VID_5A17&PID_0B53&MI_00\\1", false},
      {L"HID\\VID_5A17&PID_0B52", false},
      {L"", false},
      {nullptr, false},
  };
  for (const Case &c : cases) {
    CAPTURE(std::wstring(c.instanceId ? c.instanceId : L"(null)").size());
    CHECK(IsSupportedDevice(c.instanceId) == c.supported);
  }
  CHECK(std::wstring(kSupportedHardwareIds[0]) == L"USB\\VID_5A17&PID_0B52&MI_00");
  CHECK(std::wstring(kSupportedHardwareIds[1]) == L"USB\\VID_5A17&PID_0B41&MI_00");
}

TEST_CASE("an INF belongs to the package by a provider holding orvan and the class MEDIA") {
  struct Case { const wchar_t *provider; bool matches; };
  const Case providers[] = {
      {L"orvan", true}, {L"Theorvan Audio Ltd.", true}, {L"Orvan", false},
      {L"ORVAN", false}, {L"orva n", false}, {L"", false}, {nullptr, false},
  };
  for (const Case &c : providers) CHECK(IsPackageProvider(c.provider) == c.matches);
  const Case classes[] = {
      {L"MEDIA", true}, {L"media", false}, {L"Media", false}, {L"MEDIA ", false},
      {L"MEDIAX", false}, {L"", false}, {nullptr, false},
  };
  for (const Case &c : classes) CHECK(IsPackageClass(c.provider) == c.matches);
}

TEST_CASE("the Del texts carry the INF's name and no line break") {
  wchar_t text[64];
  REQUIRE(FormatDelText(L"oem12.inf", true, text, 64));
  CHECK(std::wstring(text) == L"Del : oem12.inf ...OK");
  REQUIRE(FormatDelText(L"oem3.inf", false, text, 64));
  CHECK(std::wstring(text) == L"Del : oem3.inf ...Fail");
  // Too small a buffer is refused and left terminated.
  CHECK_FALSE(FormatDelText(L"oem12.inf", true, text, 8));
  CHECK(std::wcslen(text) < 8);
}

TEST_CASE("wide and ANSI texts convert with the system code page") {
  char ansi[16];
  CHECK(WideToAnsi(L"oem1.inf", ansi, sizeof ansi) == 0);
  CHECK(std::string(ansi) == "oem1.inf");
  std::memset(ansi, 'x', sizeof ansi);
  CHECK(WideToAnsi(nullptr, ansi, sizeof ansi) == 0);
  CHECK(ansi[0] == 0);
  // A text that does not fit gives the system's error as an HRESULT.
  CHECK(WideToAnsi(L"a much longer text than sixteen", ansi, sizeof ansi) ==
        static_cast<HRESULT>(0x8007007A));
  CHECK(ansi[0] == 0);

  // The other way is core's ToWide: a missing text or one that does not fit
  // gives false and writes nothing (the installer's callers then empty their
  // buffer themselves).
  wchar_t wide[16];
  CHECK(ToWide("MEDIA", wide, 16));
  CHECK(std::wstring(wide) == L"MEDIA");
  wide[0] = L'x';
  CHECK_FALSE(ToWide(nullptr, wide, 16));
  CHECK(wide[0] == L'x');
  CHECK_FALSE(ToWide("a much longer text than sixteen", wide, 16));
  CHECK(wide[0] == L'x');
  CHECK(ConversionError(ERROR_NO_UNICODE_TRANSLATION) == static_cast<HRESULT>(0x80070459));
}
