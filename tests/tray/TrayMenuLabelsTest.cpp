// tests/tray/TrayMenuLabelsTest.cpp
// The menu's texts follow the system's default language, never the
// resource's placeholders. Run in an English and a Traditional Chinese prefix.
#include <doctest/doctest.h>
#include <string>
#include "resources/tray/TrayResourceIds.h"
#include "tests/support/PrefixLanguage.h"
#include "tray/TrayMenu.h"

namespace {
std::wstring Text(HMENU menu, UINT id) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, id, text, 128, MF_BYCOMMAND);
  return text;
}
}  // namespace

TEST_CASE("the menu shows the labels of the system's language") {
  const testsupport::PrefixLanguage &language = testsupport::kPrefixLanguage;
  REQUIRE(GetSystemDefaultLangID() == language.systemLanguage);
  const bool traditional = language.picked == UiLanguage::TraditionalChinese;
  MESSAGE("system language " << GetSystemDefaultLangID());
  TrayMenu tray;
  HMENU menu = tray.LoadedMenu().Handle();
  REQUIRE(menu != nullptr);
  if (traditional) {
    CHECK(Text(menu, ID_CONTROL_PANEL) == L"\u8a2d\u5b9a");
    CHECK(Text(menu, ID_ENABLE_BOOST) == L"\u97f3\u91cf\u52a0\u5f37");
    CHECK(Text(menu, ID_ENABLE_SURROUND) == L"\u865b\u64ec 3D");
  } else {
    CHECK(Text(menu, ID_CONTROL_PANEL) == L"Settings");
    CHECK(Text(menu, ID_ENABLE_BOOST) == L"Boost Volume");
    CHECK(Text(menu, ID_ENABLE_SURROUND) == L"Virtual 3D");
  }
}
