// tests/tray/TrayResourcesTest.cpp
// The resources of the shipped VocaroTray.exe: dialog template 102 in its
// extended form, menu 129, icon groups 128 and 1, the version record, and no
// manifest.
#include <doctest/doctest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/DataFileModule.h"
#include "tests/support/IconGroup.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceReader.h"
#include "tests/support/TrayMenuLayout.h"
#include "MenuItemChecks.h"
#include "tests/support/VersionRecord.h"

namespace {

using testsupport::DataFileModule;
using testsupport::IconGroup;
using testsupport::IconGroupEntry;
using testsupport::ReadIconGroup;
using testsupport::ResourceReader;
using testsupport::VersionRecord;

std::wstring TrayPath() { return testsupport::BesideThisProgram(L"VocaroTray.exe"); }

}  // namespace

TEST_CASE("template 102 is an extended dialog template, hidden host of 5 x 5 units") {
  DataFileModule tray(TrayPath());
  REQUIRE(tray.Get() != nullptr);
  std::vector<unsigned char> bytes = tray.Bytes(RT_DIALOG, MAKEINTRESOURCEW(102));
  // The fixed part, from dlgVer to the height, takes 26 bytes; the menu, class, caption and font
  // follow it.
  REQUIRE(bytes.size() > 26);
  // The reader moves on with each value taken, so the checks below must keep the template's field
  // order and widths; one left out would shift all later ones.
  ResourceReader r{bytes};
  CHECK(r.Take<WORD>() == 1);        // dlgVer
  CHECK(r.Take<WORD>() == 0xFFFF);   // signature: the extended form
  CHECK(r.Take<DWORD>() == 0u);      // helpID
  CHECK(r.Take<DWORD>() == 0x00040080u);  // WS_EX_TOOLWINDOW | WS_EX_APPWINDOW
  // 0x80000000 + 0x10000000 + 0x40. The last, DS_SETFONT, is what makes the font fields follow the
  // caption.
  CHECK(r.Take<DWORD>() == 0x90000040u);  // WS_POPUP | WS_VISIBLE | DS_SETFONT
  CHECK(r.Take<WORD>() == 0);        // no controls
  // Position x and y, then width and height, in dialog units.
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 5);
  CHECK(r.Take<short>() == 5);
  // One zero word means no menu, and the next one the standard dialog class. A name or an ordinal
  // in either place would take more words.
  CHECK(r.Take<WORD>() == 0);        // no menu
  CHECK(r.Take<WORD>() == 0);        // the dialog class
  CHECK(r.Text().empty());           // no caption
  CHECK(r.Take<WORD>() == 8);        // points
  // Weight, italic and character set are taken only to reach the face name; their values are left
  // unchecked.
  r.Take<WORD>();                    // weight
  r.Take<BYTE>();                    // italic
  r.Take<BYTE>();                    // character set
  CHECK(r.Text() == L"Arial");
}

TEST_CASE("menu 129 holds the pop-up with its resource texts and command ids") {
  DataFileModule tray(TrayPath());
  HMENU menu = LoadMenuW(tray.Get(), MAKEINTRESOURCEW(129));
  REQUIRE(menu != nullptr);
  wchar_t text[64] = {};
  // Item 0 of the loaded menu is the pop-up's title. It is addressed by position, as a title that
  // opens a submenu is not a command.
  GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
  CHECK(std::wstring(text) == testsupport::kTrayMenuTitle);
  HMENU popup = GetSubMenu(menu, 0);
  REQUIRE(popup != nullptr);
  traytest::CheckMenuItems(popup, traytest::MenuTexts::kResource);
  // A menu loaded but not attached to a window must be destroyed by its owner; this takes the
  // submenu along, so `popup` is not used after it.
  DestroyMenu(menu);
}

TEST_CASE("icon group 128 holds the four images, icon 1 is there, no manifest") {
  DataFileModule tray(TrayPath());
  std::vector<unsigned char> group = tray.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  // Six bytes are the group's header: a reserved word, the type and the image count.
  REQUIRE(group.size() >= 6);
  const IconGroup icons = ReadIconGroup(group);
  CHECK(icons.type == 1);  // icons
  CHECK(icons.count == 4);
  std::vector<std::pair<int, int>> images;  // size, bits
  for (const IconGroupEntry &image : icons.entries) images.push_back({image.width, image.bits});
  // Size alone would not do, since 32 occurs at both 24 and 32 bits. The order within the group
  // does not matter, but each pair must occur exactly once.
  const std::vector<std::pair<int, int>> expected = {{32, 24}, {16, 24}, {48, 32}, {32, 32}};
  for (const auto &image : expected) {
    CAPTURE(image.first);
    CAPTURE(image.second);
    CHECK(std::count(images.begin(), images.end(), image) == 1);
  }
  CHECK_FALSE(tray.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(1)).empty());
  // Empty bytes mean that the resource is not there, which is wanted here, unlike for the icon
  // group above.
  CHECK(tray.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1)).empty());
}

TEST_CASE("the version record carries the tray's texts in language 0x0404, code page 1200") {
  const VersionRecord record(TrayPath());
  REQUIRE(record.Size() > 0);
  REQUIRE(record.Read());

  const VS_FIXEDFILEINFO *fixed = record.Fixed();
  REQUIRE(fixed != nullptr);
  CHECK(fixed->dwFileVersionMS == 0x00010000u);
  CHECK(fixed->dwFileVersionLS == 0x00050131u);  // 5.305
  CHECK(fixed->dwProductVersionMS == 0x00010000u);
  CHECK(fixed->dwProductVersionLS == 0x00050131u);

  UINT length = 0;
  const WORD *translation = record.Translation(&length);
  REQUIRE(translation != nullptr);
  // The length is in bytes: one pair of language and code page is two words, so four bytes must be
  // there before both are read.
  REQUIRE(length >= 4);
  CHECK(translation[0] == 0x0404);
  CHECK(translation[1] == 1200);

  struct Text {
    const wchar_t *name;
    const wchar_t *value;
  };
  const Text texts[] = {
      {L"FileVersion", L"1, 0, 5, 305"},
      {L"ProductVersion", L"1, 0, 5, 305"},
      {L"FileDescription", L"VocaroTray"},
      {L"InternalName", L"VocaroTray"},
      {L"OriginalFilename", L"VocaroTray.EXE"},
      {L"ProductName", L"VocaroTray : System Tray Tool For Vocaro."},
      {L"Comments", L"VocaroTray : System Tray Tool For Vocaro."},
  };
  for (const Text &t : texts) {
    // Copying character by character narrows the names correctly because they are plain ASCII; the
    // copy is only for the failure message.
    CAPTURE(std::string(t.name, t.name + wcslen(t.name)));
    // The table's key is the translation pair in hexadecimal: 0404 for the language and 04b0 for
    // code page 1200.
    CHECK(record.Text(L"040404b0", t.name) == t.value);
  }
}
