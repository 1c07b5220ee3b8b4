// tests/tray/TrayMenuLabelsTest.cpp
// The menu's texts follow the system's default language, never the
// resource's placeholders. Run in an English and a Traditional Chinese prefix.
#include <doctest/doctest.h>
#include <string>
#include "MenuItemChecks.h"
#include "tests/support/PrefixLanguage.h"
#include "tray/TrayMenu.h"

TEST_CASE("the menu shows the labels of the system's language") {
  const testsupport::PrefixLanguage &language = testsupport::kPrefixLanguage;
  REQUIRE(GetSystemDefaultLangID() == language.systemLanguage);
  const traytest::MenuTexts texts =
      language.picked == UiLanguage::TraditionalChinese  ? traytest::MenuTexts::kTraditional
      : language.picked == UiLanguage::SimplifiedChinese ? traytest::MenuTexts::kSimplified
                                                         : traytest::MenuTexts::kEnglish;
  MESSAGE("system language " << GetSystemDefaultLangID());
  TrayMenu tray;
  HMENU menu = tray.LoadedMenu().Handle();
  REQUIRE(menu != nullptr);
  traytest::CheckMenuItems(GetSubMenu(menu, 0), texts);
}
