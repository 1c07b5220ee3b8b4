// tests/tray/MenuItemChecks.h
// The check of a loaded pop-up menu against the one expected table, item by
// item: command id, text, separator and submenu at each position.
#pragma once
#include <doctest/doctest.h>
#include <vector>
#include "MenuPictures.h"
#include "tests/support/TrayMenuLayout.h"

namespace traytest {

inline void CheckMenuItems(HMENU popup, MenuTexts texts) {
  const std::vector<testsupport::MenuItemSeen> items = testsupport::ReadMenu(popup);
  const std::vector<testsupport::MenuItemSeen> expected = ExpectedItems(texts);
  REQUIRE(items.size() == expected.size());
  for (size_t position = 0; position < items.size(); ++position) {
    CAPTURE(position);
    CHECK(items[position].id == expected[position].id);
    CHECK(items[position].text == expected[position].text);
    CHECK(items[position].separator == expected[position].separator);
    CHECK(items[position].submenu == expected[position].submenu);
  }
}

}  // namespace traytest
