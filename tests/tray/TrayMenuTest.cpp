// tests/tray/TrayMenuTest.cpp
// TrayMenu in this process: icon 1 and the menu with its labels, the check
// marks read from the store when the menu opens, and the two switches, each
// stored and sent as SetSurroundLevel 4.5, SetEffects, Activate; the
// registry calls of an opening and of a switch.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "MenuItemChecks.h"
#include "StandinClient.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryWatch.h"
#include "tests/support/UserStore.h"
#include "resources/tray/TrayResourceIds.h"
#include "tray/TrayMenu.h"

using namespace testsupport;

namespace {

// The flags say how item is read: MF_BYPOSITION takes it as a position, MF_BYCOMMAND as a command
// id. The buffer starts zeroed, so a failed lookup gives an empty string.
std::wstring ItemText(HMENU menu, UINT item, UINT flags) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, item, text, 128, flags);
  return text;
}

// A null argument leaves that value missing, which is a different case from storing "0". The store
// is deleted first so that no value of an earlier case remains.
void StoreSwitches(const wchar_t *enable, const wchar_t *surround) {
  DeleteStore();
  if (enable != nullptr) StoreText(L"Enable", enable);
  if (surround != nullptr) StoreText(L"Surround", surround);
}

}  // namespace

TEST_CASE("the constructor adds icon 1 with its tip, not shown, and puts the labels in") {
  TrayMenu tray;
  NOTIFYICONDATAW *record = tray.FindIcon(kTrayIconId);
  REQUIRE(record != nullptr);
  CHECK(std::wstring(record->szTip) == L"Vocaro");
  // LoadIconW gives a shared icon, and loading the same resource again yields the same handle, so
  // comparing handles is enough.
  CHECK(record->hIcon == LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
  CHECK(record->uFlags == 0u);
  CHECK_FALSE(IconShown(tray.WindowHandle()));

  HMENU menu = tray.LoadedMenu().Handle();
  REQUIRE(menu != nullptr);
  CHECK(ItemText(menu, 0, MF_BYPOSITION) == kTrayMenuTitle);
  HMENU popup = GetSubMenu(menu, 0);
  REQUIRE(popup != nullptr);
  // The resource's layout with the English labels.
  traytest::CheckMenuItems(popup, traytest::MenuTexts::kEnglish);
  // The menu has not been opened yet, so neither switch has been read.
  CHECK(tray.BoostOn() == 0);
  CHECK(tray.SurroundOn() == 0);
}

TEST_CASE("the destructor takes a shown icon 1 out of the notification area") {
  HWND window = nullptr;
  {
    TrayMenu tray;
    // The handle is kept outside the scope because the shell is asked about this window and icon
    // after the tray is gone.
    window = tray.WindowHandle();
    REQUIRE(tray.ShowIcon(kTrayIconId));
    REQUIRE(IconShown(window));
  }
  CHECK_FALSE(IconShown(window));
}

TEST_CASE("the check marks come from the store each time the menu opens") {
  struct Case {
    const wchar_t *enable;
    const wchar_t *surround;
    bool boost;
    bool surroundOn;
  };
  // The two values are judged differently. Boost is on when the text reads as the number 1: "01"
  // and " 1" count, "2" and "yes" do not. Surround is on for a number other than zero: "2" and
  // "-5" count, "x" and "0" do not.
  const Case cases[] = {
      {nullptr, nullptr, false, false}, {L"1", L"1", true, true},   {L"01", L"0", true, false},
      {L"2", L"2", false, true},        {L"yes", L"-5", false, true}, {L" 1", L"x", true, false},
      {L"0", L"0", false, false},
  };
  TrayMenu tray;  // one menu: every opening reads the store anew
  for (const Case &c : cases) {
    // A std::string cannot be built from a null pointer, so a missing value is reported as "-".
    CAPTURE(c.enable ? std::string(c.enable, c.enable + wcslen(c.enable)) : std::string("-"));
    StoreSwitches(c.enable, c.surround);
    // Without an owner window the menu itself does not run.
    tray.OnRButtonDown(kTrayIconId, 10, 10);
    CHECK(tray.BoostOn() == (c.boost ? 1 : 0));
    CHECK(tray.SurroundOn() == (c.surroundOn ? 1 : 0));
    // The marks in the loaded menu must agree with the states the object reports.
    CHECK(tray.LoadedMenu().IsCheckedByCommand(ID_ENABLE_BOOST) == c.boost);
    CHECK(tray.LoadedMenu().IsCheckedByCommand(ID_ENABLE_SURROUND) == c.surroundOn);
  }
}

TEST_CASE("opening the menu reads both switches through one handle; a switch stores through one") {
  REQUIRE(standin::Plug() == L"");
  StoreSwitches(L"1", L"0");
  TrayMenu tray;
  RegistryWatch watch;
  REQUIRE(watch.Watching());
  tray.OnRButtonDown(kTrayIconId, 0, 0);
  // The switches, then the bands and the own curve for the Equalizer submenu.
  std::vector<std::wstring> reads = {L"open", L"read Surround", L"read Enable"};
  // The order matters, since the whole sequence is compared: the Baud values of all bands come
  // first, then the Custom ones.
  for (const wchar_t *stem : {L"Baud", L"Custom"})
    for (int band = 0; band < kBandCount; ++band)
      reads.push_back(std::wstring(L"read ") + stem + std::to_wstring(band));
  reads.push_back(L"close");
  CHECK(watch.Take() == RegistryWatch::Join(reads));
  // Surround was read as 0 at the opening, so 1 is written. The switch reads nothing: it starts
  // from the state in memory and leaves Enable untouched.
  tray.ToggleSurround();
  CHECK(watch.Take() == RegistryWatch::Join({L"create", L"write Surround=1", L"close"}));
  tray.ToggleBoost();
  CHECK(watch.Take() == RegistryWatch::Join({L"create", L"write Enable=0", L"close"}));
}

TEST_CASE("a switch stores the new state and sends the level, the flags and Activate") {
  REQUIRE(standin::Plug() == L"");
  struct Case {
    const wchar_t *enable;
    const wchar_t *surround;
    bool boost;  // which switch
    const wchar_t *enableAfter;
    const wchar_t *surroundAfter;
    uint32_t flags;
  };
  // In flags, 0x4 is Boost and 0x8 is Surround. In the second case Enable "2" counts as off, so
  // the switch stores "1"; Surround "2" counts as on and keeps its text, giving 0x4 + 0x8 = 0xC.
  const Case cases[] = {
      {nullptr, nullptr, true, L"1", L"<missing>", 0x4},
      {L"2", L"2", true, L"1", L"2", 0xC},
      {L"1", L"1", false, L"1", L"0", 0x4},
      {L"1", L"0", true, L"0", L"0", 0x0},
      {L"0", L"7", false, L"0", L"0", 0x0},
      {L"0", L"0", false, L"0", L"1", 0x8},
  };
  int n = 0;
  for (const Case &c : cases) {
    CAPTURE(++n);
    TrayMenu tray;
    StoreSwitches(c.enable, c.surround);
    // A switch flips what the last opening read, so this must follow StoreSwitches and precede the
    // toggle.
    tray.OnRButtonDown(kTrayIconId, 0, 0);
    // Cleared after the opening, so that the log holds just what the switch sends.
    REQUIRE(standin::ClearLog() == L"");
    if (c.boost) {
      tray.ToggleBoost();
    } else {
      tray.ToggleSurround();
    }
    std::vector<DriverRequest> log = ReadRequests();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(c.flags), Activate()});
    CHECK(StoredTextOr(L"Enable") == c.enableAfter);
    CHECK(StoredTextOr(L"Surround") == c.surroundAfter);
  }
}

TEST_CASE("switching twice sends each state; a refused request does not stop the next") {
  REQUIRE(standin::Plug() == L"");
  StoreSwitches(L"0", L"0");
  TrayMenu tray;
  tray.OnRButtonDown(kTrayIconId, 0, 0);
  REQUIRE(standin::ClearLog() == L"");
  // From 0 to 1 and back without reopening the menu: the second call builds on the state the first
  // one left. The level is sent when switching off too.
  tray.ToggleSurround();
  tray.ToggleSurround();
  CHECK(ReadRequests() == std::vector<DriverRequest>{SetSurroundLevel(4.5), SetEffects(0x8), Activate(),
                                               SetSurroundLevel(4.5), SetEffects(0x0), Activate()});
  CHECK(StoredTextOr(L"Surround") == L"0");

  // A failed REQUIRE leaves the scope by an exception; the destructor still ends the refusing, so
  // later tests get a device that accepts.
  struct RejectMode {
    RejectMode() { standin::SetReject(true); }
    ~RejectMode() { standin::SetReject(false); }
  };
  std::vector<StandinRequest> raw;
  {
    RejectMode refusing;
    REQUIRE(standin::ClearLog() == L"");
    tray.ToggleBoost();
    // The raw log is read here because it also tells whether each request was accepted.
    REQUIRE(standin::ReadLog(raw) == L"");
  }
  REQUIRE(raw.size() == 3u);
  CHECK(raw[0].code == STANDIN_IOCTL_SET_SURROUND);
  CHECK(raw[1].code == STANDIN_IOCTL_SET_EFFECTS);
  CHECK(raw[2].code == STANDIN_IOCTL_ACTIVATE);
  for (const StandinRequest &r : raw) CHECK(r.accepted == 0u);
  // The new state is stored even though the device refused all three requests.
  CHECK(StoredTextOr(L"Enable") == L"1");
  // The device is not left open.
  StandinSettings settings;
  REQUIRE(standin::ReadSettings(settings) == L"");
  CHECK(settings.opens == 1u);  // the reading handle only
}

TEST_CASE("with the device absent a switch is stored and nothing is sent") {
  StoreSwitches(L"0", L"1");
  TrayMenu tray;
  // The opening reads Enable as off, so the switch below turns it on.
  tray.OnRButtonDown(kTrayIconId, 0, 0);
  REQUIRE(standin::Unplug() == L"");
  tray.ToggleBoost();
  CHECK(StoredTextOr(L"Enable") == L"1");
  CHECK(tray.BoostOn() == 1);
  // The driver starts afresh: nothing reached it, nothing was kept for it.
  REQUIRE(standin::Plug() == L"");
  CHECK(ReadRequests().empty());
}
