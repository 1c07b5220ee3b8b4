// tests/tray/TrayMenuLabelsTest.cpp
// The menu's texts follow the system's default language, never the
// resource's placeholders. Run in an English and a Traditional Chinese prefix.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "MenuPictures.h"
#include "tests/support/PrefixLanguage.h"
#include "tests/support/TrayMenuLayout.h"
#include "tray/TrayMenu.h"

using testsupport::MenuItemSeen;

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
  const std::vector<MenuItemSeen> items = testsupport::ReadMenu(GetSubMenu(menu, 0));
  const std::vector<MenuItemSeen> expected = traytest::ExpectedItems(texts);
  REQUIRE(items.size() == expected.size());
  for (size_t position = 0; position < items.size(); ++position) {
    if (expected[position].separator) continue;
    CAPTURE(position);
    CHECK(items[position].text == expected[position].text);
  }
}
