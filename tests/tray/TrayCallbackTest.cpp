// tests/tray/TrayCallbackTest.cpp
// The icon's callback in the real VocaroTray: the right-button press opens
// the menu at the cursor with the labels and the check marks of the store;
// every other mouse message does nothing. Boost Volume and Virtual 3D store
// the switched state and send SetSurroundLevel 4.5, SetEffects, Activate;
// with the device absent they store and send nothing.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "MenuPictures.h"
#include "StandinClient.h"
#include "TrayProcess.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/PrintableText.h"
#include "tests/support/TrayMenuLayout.h"
#include "tests/support/UserStore.h"
#include "resources/tray/TrayResourceIds.h"

using namespace testsupport;
using namespace traytest;

namespace {


void StoreSwitches(const wchar_t *enable, const wchar_t *surround) {
  DeleteStore();
  if (enable != nullptr) StoreText(L"Enable", enable);
  if (surround != nullptr) StoreText(L"Surround", surround);
}

// Waits for the icon of the started tray and its first push; its callback window.
HWND IconShownAndPushed(TrayProcess &tray) {
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  return tray.CallbackWindow();
}

// Opens the menu with the cursor at (x, y); the menu window.
HWND OpenMenuAt(HWND callback, int x, int y) {
  SetCursorPos(x, y);
  PostCallback(callback, WM_RBUTTONDOWN);
  return WaitForMenu();
}

// The check marks of the two switches as the menu shows them.
std::vector<UINT> Checked(bool boost, bool surround) {
  std::vector<UINT> checked;
  if (boost) checked.push_back(ID_ENABLE_BOOST);
  if (surround) checked.push_back(ID_ENABLE_SURROUND);
  return checked;
}

}  // namespace

TEST_CASE("only the right-button press opens the menu, at the cursor, with the stored checks") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray;
  REQUIRE(WaitForIcon(tray, true));
  WaitForPush();
  REQUIRE(standin::ClearLog() == L"");
  HWND callback = tray.CallbackWindow();

  SUBCASE("every other mouse message returns at once and opens nothing") {
    const UINT others[] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                           WM_LBUTTONDBLCLK, WM_RBUTTONUP,   WM_RBUTTONDBLCLK,
                           WM_MBUTTONDOWN,   WM_MBUTTONUP,   WM_MBUTTONDBLCLK,
                           0x020A /* wheel */, 0};
    for (UINT message : others) {
      CAPTURE(message);
      // Sent, not posted: a handler that opened a menu would not return.
      DWORD_PTR result = 1;
      CHECK(SendMessageTimeoutW(callback, WM_USER + 1, 1, message, SMTO_NORMAL, 3000, &result) != 0);
      CHECK(result == 0);
      CHECK(VisibleMenu() == nullptr);
    }
    CHECK(ReadRequests().empty());
  }

  SUBCASE("the press opens it where the cursor is, with labels and the store's check marks") {
    struct Case {
      const wchar_t *enable;
      const wchar_t *surround;
      bool boostChecked;
      bool surroundChecked;
      int x, y;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false, 300, 200},
        {L"1", L"0", true, false, 420, 260},
        {L"2", L"2", false, true, 520, 330},   // only exactly 1 is Boost on; any nonzero is Virtual 3D on
        {L"01", L"-5", true, true, 610, 400},
        {L"yes", L"0", false, false, 350, 480},
    };
    for (const Case &c : cases) {
      CAPTURE(c.x);
      // Changed in the store while the tray runs: the menu reads it when it opens.
      StoreSwitches(c.enable, c.surround);
      MenuPicture expected = ReferenceMenu(c.x, c.y, MenuTexts::kEnglish,
                                           Checked(c.boostChecked, c.surroundChecked));
      REQUIRE_FALSE(expected.pixels.empty());
      HWND menu = OpenMenuAt(callback, c.x, c.y);
      REQUIRE(menu != nullptr);
      RECT rect;
      GetWindowRect(menu, &rect);
      CHECK(rect.left == c.x);
      CHECK(rect.top == c.y);
      CHECK(DifferingPixels(menu, expected) == 0);
      PressKeys(menu, {VK_ESCAPE});
      REQUIRE(WaitForNoMenu());
    }
    CHECK(ReadRequests().empty());
  }
}

TEST_CASE("the pictures of the menu tell the check marks apart") {
  MenuPicture unchecked = ReferenceMenu(300, 200, MenuTexts::kEnglish, Checked(false, false));
  MenuPicture boost = ReferenceMenu(300, 200, MenuTexts::kEnglish, Checked(true, false));
  MenuPicture surround = ReferenceMenu(300, 200, MenuTexts::kEnglish, Checked(false, true));
  MenuPicture resourceTexts = ReferenceMenu(300, 200, MenuTexts::kResource, Checked(false, false));
  REQUIRE_FALSE(unchecked.pixels.empty());
  CHECK(unchecked.pixels != boost.pixels);
  CHECK(unchecked.pixels != surround.pixels);
  CHECK(boost.pixels != surround.pixels);
  CHECK(unchecked.pixels != resourceTexts.pixels);
}

TEST_CASE("Boost Volume and Virtual 3D store the switched state and send three requests") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray;
  HWND callback = IconShownAndPushed(tray);

  struct Case {
    const wchar_t *enable;
    const wchar_t *surround;
    bool chooseBoost;
    const wchar_t *enableAfter;
    const wchar_t *surroundAfter;
    uint32_t flags;
  };
  const Case cases[] = {
      {nullptr, nullptr, true, L"1", L"<missing>", 0x4},
      {L"2", L"2", true, L"1", L"2", 0xC},
      {L"1", L"1", false, L"1", L"0", 0x4},  // switching Virtual 3D off still sends the level
      {L"1", L"0", true, L"0", L"0", 0x0},
      {L"0", L"-5", false, L"0", L"0", 0x0},
      {L"0", L"0", false, L"0", L"1", 0x8},
      {L"2", L"2", false, L"2", L"0", 0x0},
  };
  int n = 0;
  for (const Case &c : cases) {
    CAPTURE(++n);
    StoreSwitches(c.enable, c.surround);
    REQUIRE(standin::ClearLog() == L"");
    HWND menu = OpenMenuAt(callback, 400, 300);
    REQUIRE(menu != nullptr);
    if (c.chooseBoost) {
      PressKeys(menu, KeysToChoose(ID_ENABLE_BOOST));
    } else {
      PressKeys(menu, KeysToChoose(ID_ENABLE_SURROUND));
    }
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(c.flags), Activate()});
    CHECK(StoredTextOr(L"Enable") == c.enableAfter);
    CHECK(StoredTextOr(L"Surround") == c.surroundAfter);
    CHECK(WaitForNoMenu());
  }
  CHECK(IconShown(callback));
}

TEST_CASE("with the device absent, Boost is stored and sent with the next push") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  StoreText(L"Enable", L"0");
  TrayProcess tray;
  HWND callback = IconShownAndPushed(tray);

  REQUIRE(standin::Unplug() == L"");
  REQUIRE(WaitForIcon(tray, false));
  HWND menu = OpenMenuAt(callback, 400, 300);
  REQUIRE(menu != nullptr);
  PressKeys(menu, KeysToChoose(ID_ENABLE_BOOST));
  CHECK(WaitFor([] { return StoredTextOr(L"Enable") == L"1"; }, 5000));
  CHECK(WaitForNoMenu());
  CHECK(tray.Running());

  // The driver starts with an empty log: what it gets is the push alone.
  REQUIRE(standin::Plug() == L"");
  REQUIRE(WaitForIcon(tray, true));
  std::vector<DriverRequest> log = WaitForPush();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), SetEffects(0x4),
                                    Activate()});
}

TEST_CASE("a curve from the Equalizer submenu is stored with Boost Volume on and pushed") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  TrayProcess tray;
  HWND callback = IconShownAndPushed(tray);
  const std::vector<int> rock = {7, 6, 5, 4, 3, 3, 4, 5, 6, 7};
  const std::vector<int> own = {4, 4, 4, 8, 4, 4, 4, 4, 4, 10};

  // Boost Volume stored off and the own curve `own`; the curve of command
  // `curve` chosen by keys, as a user would.
  auto choose = [&](const wchar_t *surround, UINT curve, const std::vector<int> &values,
                    const std::vector<DriverRequest> &requests) {
    CAPTURE(curve);
    DeleteStore();
    StoreText(L"Enable", L"0");
    StoreText(L"Surround", surround);
    for (int band = 0; band < 10; ++band)
      StoreText((L"Custom" + std::to_wstring(band)).c_str(), std::to_wstring(own[band]));
    REQUIRE(standin::ClearLog() == L"");
    HWND menu = OpenMenuAt(callback, 400, 300);
    REQUIRE(menu != nullptr);
    PressKeys(menu, KeysToChoose(curve));
    std::vector<DriverRequest> log = WaitForPush();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == requests);
    CHECK(StoredTextOr(L"Enable") == L"1");
    for (int band = 0; band < 10; ++band)
      CHECK(StoredTextOr((L"Baud" + std::to_wstring(band)).c_str()) == std::to_wstring(values[band]));
    CHECK(WaitForNoMenu());
  };
  // Rock with Virtual 3D off; Custom, the own curve, with Virtual 3D on.
  choose(L"0", ID_CURVE_ROCK, rock, {SetEqualizer(rock), SetEffects(0x4), Activate()});
  choose(L"1", ID_CURVE_CUSTOM, own,
         {SetEqualizer(own), SetSurroundLevel(4.5), SetEffects(0xC), Activate()});
  CHECK(tray.Running());
}
