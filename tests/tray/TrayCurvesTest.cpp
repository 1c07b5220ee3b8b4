// tests/tray/TrayCurvesTest.cpp
// The tray menu's "Equalizer" submenu in this process: its items in the
// list's order with the labels, each a radio item; the stored curve marked
// when the menu opens (a preset, the own curve, none); a curve chosen from it
// stored with Boost Volume on and pushed in the order of the control panel's
// apply, against the stand-in driver and the real registry.
#include <doctest/doctest.h>
#include <string>
#include <vector>
#include "StandinClient.h"
#include "core/OwnCurve.h"
#include "resources/tray/TrayResourceIds.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryWatch.h"
#include "tests/support/UserStore.h"
#include "tray/TrayMenu.h"

using namespace testsupport;

namespace {

// Ten values, one for each band from 0 up. Position 2 of the submenu must carry exactly these for
// the checks below to hold.
const std::vector<int> kRockValues = {7, 6, 5, 4, 3, 3, 4, 5, 6, 7};
// Differs from the flat curve in bands 3 and 9 (8 and 10 instead of 4), so a match with it can't
// be taken for Flat.
const std::vector<int> kOwnValues = {4, 4, 4, 8, 4, 4, 4, 4, 4, 10};

// The value's name is the stem with the band number, so {7, 6} under "Baud" gives Baud0=7 and
// Baud1=6. An empty vector writes nothing and leaves the names missing.
void StoreValues(const wchar_t *stem, const std::vector<int> &values) {
  for (size_t band = 0; band < values.size(); ++band)
    StoreText((stem + std::to_wstring(band)).c_str(), std::to_wstring(values[band]));
}

// The store holding these switches (null: missing), bands and own curve
// (empty: none).
void StoreHolds(const wchar_t *enable, const wchar_t *surround, const std::vector<int> &bands,
                const std::vector<int> &own) {
  // Emptied first, so that a null switch or an empty curve really is missing and nothing of the
  // case before shows through.
  DeleteStore();
  if (enable != nullptr) StoreText(L"Enable", enable);
  if (surround != nullptr) StoreText(L"Surround", surround);
  StoreValues(L"Baud", bands);
  StoreValues(L"Custom", own);
}

// Goes over the bands, not over what is stored: a missing value yields "<missing>" in its place,
// so the result has kBandCount entries even for an empty store.
std::vector<std::wstring> StoredTexts(const wchar_t *stem) {
  std::vector<std::wstring> texts;
  for (int band = 0; band < kBandCount; ++band)
    texts.push_back(StoredTextOr((stem + std::to_wstring(band)).c_str()));
  return texts;
}

std::vector<std::wstring> Texts(const std::vector<int> &values) {
  std::vector<std::wstring> texts;
  for (int value : values) texts.push_back(std::to_wstring(value));
  return texts;
}

// With byPosition TRUE, item counts from 0 in the menu; with FALSE it is a command id.
MENUITEMINFOW ItemInfo(HMENU menu, UINT item, BOOL byPosition) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
  GetMenuItemInfoW(menu, item, byPosition, &info);
  return info;
}

// The flags say how item is read, MF_BYPOSITION or MF_BYCOMMAND. The zeroed buffer gives an empty
// text when there is no such string.
std::wstring ItemText(HMENU menu, UINT item, UINT flags) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, item, text, 128, flags);
  return text;
}

}  // namespace

TEST_CASE("the Equalizer submenu holds the eight presets and Custom, as radio items") {
  TrayMenu tray;
  HMENU popup = tray.LoadedMenu().SubMenu(0);
  REQUIRE(popup != nullptr);
  CHECK(ItemText(popup, kCurveMenuPosition, MF_BYPOSITION) == L"Equalizer");
  HMENU curves = GetSubMenu(popup, kCurveMenuPosition);
  REQUIRE(curves != nullptr);
  const wchar_t *const names[kCurveCount] = {L"POP",  L"LIVE",      L"Rock",
                                             L"Dance", L"Jazz",     L"Classical",
                                             L"Flat", L"Piano",     L"Custom"};
  REQUIRE(GetMenuItemCount(curves) == kCurveCount);
  for (int position = 0; position < kCurveCount; ++position) {
    CAPTURE(position);
    const MENUITEMINFOW info = ItemInfo(curves, position, TRUE);
    // The command ids must run on without a gap in the submenu's order, since CurveOfCommand has
    // to lead each one back to its position.
    CHECK(info.wID == UINT(ID_CURVE_POP + position));
    CHECK(CurveOfCommand(info.wID) == position);
    CHECK((info.fType & MFT_RADIOCHECK) != 0);
    // A menu not opened yet has no mark; the opening sets it from the store.
    CHECK((info.fState & MFS_CHECKED) == 0);
    CHECK(ItemText(curves, position, MF_BYPOSITION) == names[position]);
  }
  // A switch's command, the first id past Custom and 0 are no curves and must give -1, not a
  // position out of range.
  for (UINT other : {UINT(ID_ENABLE_SURROUND), UINT(ID_CURVE_CUSTOM + 1), UINT(0)})
    CHECK(CurveOfCommand(other) == -1);
}

TEST_CASE("the stored curve is marked when the menu opens; none when the bands match none") {
  struct Case {
    const char *name;
    std::vector<int> bands;
    std::vector<int> own;
    // Position in the submenu, or -1 for no mark.
    int marked;
  };
  // The order matters because the menu is shared: the case with no match follows one that marks
  // Custom, so a mark left standing would show. With nothing stored the own curve counts as flat
  // too, yet Flat at 6 wins over Custom as the earlier match.
  const Case cases[] = {
      {"Rock stored", kRockValues, {}, 2},
      {"nothing stored: the bands are flat, Flat", {}, {}, 6},
      {"the own curve stored as the bands", kOwnValues, kOwnValues, kOwnCurvePosition},
      {"bands that match no curve", {4, 4, 4, 9, 4, 4, 4, 4, 4, 4}, kOwnValues, -1},
      {"the own curve as stored, beyond the scale", {20, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       {20, 4, 4, 4, 4, 4, 4, 4, 4, 4}, kOwnCurvePosition},
      {"an own curve that is Rock: Rock, the first in the list's order", kRockValues,
       kRockValues, 2},
  };
  TrayMenu tray;  // one menu: every opening reads the store anew
  HMENU curves = GetSubMenu(tray.LoadedMenu().SubMenu(0), kCurveMenuPosition);
  REQUIRE(curves != nullptr);
  for (const Case &c : cases) {
    CAPTURE(c.name);
    StoreHolds(L"1", nullptr, c.bands, c.own);
    tray.OnRButtonDown(kTrayIconId, 10, 10);  // without an owner window no menu runs
    CHECK(tray.Curves().Marked() == c.marked);
    for (int position = 0; position < kCurveCount; ++position) {
      CAPTURE(position);
      const MENUITEMINFOW info = ItemInfo(curves, position, TRUE);
      // Holds for every item, so one mark at most; with -1 no position is equal and all must be
      // clear.
      CHECK(((info.fState & MFS_CHECKED) != 0) == (position == c.marked));
      // Moving the mark must not turn the item into a plain check item.
      CHECK((info.fType & MFT_RADIOCHECK) != 0);
    }
  }
}

TEST_CASE("a curve chosen from the submenu is stored with Boost Volume on and pushed") {
  REQUIRE(standin::Plug() == L"");
  struct Case {
    const char *name;
    const wchar_t *enable;
    const wchar_t *surround;
    std::vector<int> own;
    int chosen;
    std::vector<int> values;  // stored and sent
    std::vector<DriverRequest> requests;
    // Text of Surround after the pick, which writes it even if it was missing: null becomes "0",
    // and "2" becomes "1".
    const wchar_t *surroundAfter;
  };
  // In the flags 0x4 stands for Boost Volume and 0x8 for Virtual 3D, so both give 0xC. The
  // surround level is expected only where Virtual 3D is on.
  const Case cases[] = {
      {"Rock with Boost Volume off: switched on", L"0", nullptr, {}, 2, kRockValues,
       {SetEqualizer(kRockValues), SetEffects(0x4), Activate()}, L"0"},
      {"Custom with Virtual 3D on: the own curve, then the level", nullptr, L"2", kOwnValues,
       kOwnCurvePosition, kOwnValues,
       {SetEqualizer(kOwnValues), SetSurroundLevel(4.5), SetEffects(0xC), Activate()}, L"1"},
      {"Custom with none stored: the flat curve", L"1", L"0", {}, kOwnCurvePosition,
       {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       {SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}), SetEffects(0x4), Activate()}, L"0"},
      {"an own curve beyond the scale goes as stored", L"1", L"0",
       {20, -20, 4, 4, 4, 4, 4, 4, 4, 4}, kOwnCurvePosition, {20, -20, 4, 4, 4, 4, 4, 4, 4, 4},
       {SetEqualizer({20, -20, 4, 4, 4, 4, 4, 4, 4, 4}), SetEffects(0x4), Activate()}, L"0"},
  };
  for (const Case &c : cases) {
    CAPTURE(c.name);
    // The 9 in the last band makes the stored curve differ from every curve chosen here, so the
    // old bands can't pass for the new ones.
    StoreHolds(c.enable, c.surround, {4, 4, 4, 4, 4, 4, 4, 4, 4, 9}, c.own);
    TrayMenu tray;
    // The opening comes before the log is cleared and the watch starts, so both record the pick
    // alone.
    tray.OnRButtonDown(kTrayIconId, 0, 0);
    REQUIRE(standin::ClearLog() == L"");
    RegistryWatch watch;
    REQUIRE(watch.Watching());
    tray.ChooseCurve(c.chosen);
    // Read without waiting: the pick runs on this thread, and its requests must have gone out by
    // the time it returns.
    const std::vector<DriverRequest> log = ReadRequests();
    CAPTURE(Printable(DescribeRequests(log)));
    CHECK(log == c.requests);
    // The control panel's order: Enable, the bands, Surround, through one handle.
    std::vector<std::wstring> writes = {L"create", L"write Enable=1"};
    for (int band = 0; band < kBandCount; ++band)
      writes.push_back(L"write Baud" + std::to_wstring(band) + L"=" + std::to_wstring(c.values[band]));
    writes.push_back(std::wstring(L"write Surround=") + c.surroundAfter);
    writes.push_back(L"close");
    // Compares the whole sequence, so an extra, missing or reordered write fails. It is taken
    // before the store is read back below, which keeps the test's own access out of it.
    CHECK(watch.Take() == RegistryWatch::Join(writes));
    CHECK(StoredTexts(L"Baud") == Texts(c.values));
    // Boost Volume must count as on right after the pick, without another opening of the menu.
    CHECK(tray.BoostOn() == 1);
    // The own curve is the user's edit's, not touched by a pick.
    CHECK(StoredTexts(L"Custom") ==
          (c.own.empty() ? std::vector<std::wstring>(kBandCount, L"<missing>") : Texts(c.own)));
  }

  // With the device absent the curve is stored all the same; nothing is sent.
  StoreHolds(L"0", nullptr, {}, {});
  TrayMenu tray;
  // Opened while the device is still there; it goes between the opening and the pick.
  tray.OnRButtonDown(kTrayIconId, 0, 0);
  REQUIRE(standin::Unplug() == L"");
  tray.ChooseCurve(2);
  CHECK(StoredTextOr(L"Enable") == L"1");
  CHECK(StoredTexts(L"Baud") == Texts(kRockValues));
  // The log is the driver's, so the device has to be back to read it. A new driver starts with an
  // empty log: a request in it would be one held back and sent after the plug.
  REQUIRE(standin::Plug() == L"");
  CHECK(ReadRequests().empty());
}
