// tests/panel/PanelResourcesTest.cpp
// The resources VocaroCPL.exe carries, read from the built program: the main
// dialog's template, the application icon, the sixteen skin images, the
// version record, and no manifest.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "tests/support/DataFileModule.h"
#include "tests/support/IconGroup.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceReader.h"
#include "tests/support/VersionRecord.h"

using testsupport::DataFileModule;
using testsupport::IconGroup;
using testsupport::IconGroupEntry;
using testsupport::ReadIconGroup;
using testsupport::ResourceReader;
using testsupport::VersionRecord;

namespace {

std::wstring ProgramPath() { return testsupport::BesideThisProgram(L"VocaroCPL.exe"); }

// The parameter carries the address of the caller's counter; returning TRUE keeps the enumeration
// going to the last name.
BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR param) {
  ++*reinterpret_cast<int *>(param);
  return TRUE;
}

// EnumResourceNamesW runs the callback before it returns, so a local counter can be passed by
// address. A type with no resources leaves it at 0, which the manifest test relies on.
int CountNames(HMODULE module, const wchar_t *type) {
  int count = 0;
  EnumResourceNamesW(module, type, CountName, reinterpret_cast<LONG_PTR>(&count));
  return count;
}

}  // namespace

// Reads the template in its stored order: header, font, then the one control. Each Take moves the
// reader on, so a field left out or read at the wrong width shifts every check after it.
TEST_CASE("dialog 102 is the main window's template") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  std::vector<unsigned char> bytes = program.Bytes(RT_DIALOG, MAKEINTRESOURCEW(102));
  // 26 bytes is the fixed part before the menu field: version and signature 4, help id and both
  // styles 12, item count 2, position and size 8.
  REQUIRE(bytes.size() > 26);
  ResourceReader r{bytes};
  CHECK(r.Take<WORD>() == 1);       // dlgVer: an extended template
  CHECK(r.Take<WORD>() == 0xFFFF);  // signature
  r.Take<DWORD>();                  // help id
  CHECK(r.Take<DWORD>() == DWORD(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE));
  const DWORD style = r.Take<DWORD>();
  CHECK(style == DWORD(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU));
  CHECK((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0);
  // Kept until the font has been read; the steps after that can read a template with one control
  // only.
  const WORD items = r.Take<WORD>();
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 373);
  CHECK(r.Take<short>() == 201);
  CHECK(r.NameOrOrdinal() == L"");  // no menu
  CHECK(r.NameOrOrdinal() == L"");  // the system's dialog class
  CHECK(r.NameOrOrdinal() == L"VocaroCPL - Control Panel For Vocaro");
  // The fields from the point size to the typeface are present because the style has DS_SETFONT.
  CHECK(r.Take<WORD>() == 8);       // points
  r.Take<WORD>();                   // weight
  r.Take<WORD>();                   // italic and character set
  CHECK(r.NameOrOrdinal() == L"Arial");

  REQUIRE(items == 1);
  // A control record in an extended template starts on a DWORD boundary, and the typeface string
  // can end off one.
  r.AlignDword();
  r.Take<DWORD>();  // help id
  const DWORD itemExStyle = r.Take<DWORD>();
  const DWORD itemStyle = r.Take<DWORD>();
  CHECK(itemExStyle == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 373);
  CHECK(r.Take<short>() == 200);
  // The control id is a full DWORD in an extended template, and 1000 is the id by which
  // PanelProcess finds the canvas.
  CHECK(r.Take<DWORD>() == 1000);
  // The static control's class: the ordinal 0x0082, or its name as text.
  WORD windowClass = 0;
  const std::wstring className = r.NameOrOrdinal(&windowClass);
  CHECK((windowClass == 0x0082 || lstrcmpiW(className.c_str(), L"Static") == 0));
  // SS_WHITERECT is one value within the type bits, not a flag of its own, so the mask is applied
  // before comparing.
  CHECK((itemStyle & SS_TYPEMASK) == SS_WHITERECT);
  // Without SS_NOTIFY a static control is transparent to hit tests, and clicks on it would go to
  // the dialog instead.
  CHECK((itemStyle & SS_NOTIFY) != 0);
  CHECK((itemStyle & (WS_CHILD | WS_VISIBLE)) == DWORD(WS_CHILD | WS_VISIBLE));
}

TEST_CASE("icon group 128 holds the four images of the application icon") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  std::vector<unsigned char> dir = program.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  // Six bytes is the group's header of three WORDs, which must be there before the count can be
  // read.
  REQUIRE(dir.size() >= 6);
  const IconGroup icons = ReadIconGroup(dir);
  CHECK(icons.type == 1);
  REQUIRE(icons.count == 4);
  // An entry takes 14 bytes in the resource form, so four images need 6 + 14 * 4 = 62 bytes.
  REQUIRE(dir.size() >= 6u + 14u * icons.count);
  // width, height, bits per pixel
  std::multiset<std::tuple<int, int, int>> images;
  for (const IconGroupEntry &image : icons.entries) {
    images.insert(std::make_tuple(image.width, image.height, int(image.bits)));
    // The directory only names an image by id; its pixels are a separate RT_ICON resource that has
    // to exist as well.
    CHECK_FALSE(program.Bytes(RT_ICON, MAKEINTRESOURCEW(image.id)).empty());
  }
  // The order in the directory doesn't matter, but repeats count. The two 32 x 32 images differ
  // only in their depth.
  const std::multiset<std::tuple<int, int, int>> expected = {
      {32, 32, 24}, {16, 16, 24}, {48, 48, 32}, {32, 32, 32}};
  CHECK(images == expected);
  CHECK(CountNames(program.Get(), RT_GROUP_ICON) == 1);
}

TEST_CASE("the sixteen skin images are PNG resources 129 to 145 without 133") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int id = 129; id <= 145; ++id) {
    CAPTURE(id);
    std::vector<unsigned char> png = program.Bytes(L"PNG", MAKEINTRESOURCEW(id));
    // The range 129 to 145 spans 17 ids, and leaving out this gap makes sixteen.
    if (id == 133) {
      CHECK(png.empty());
      continue;
    }
    // Stops the test before the comparison could read past the end of a missing or short resource.
    REQUIRE(png.size() > 8);
    CHECK(std::memcmp(png.data(), kSignature, 8) == 0);
  }
  // With sixteen ids found above, a count of 16 leaves no room for a PNG under another id or name.
  CHECK(CountNames(program.Get(), L"PNG") == 16);
}

TEST_CASE("the version record holds exactly the control panel's texts, for 0x0404 and code page 1200") {
  const VersionRecord record(ProgramPath());
  REQUIRE(record.Size() > 0);
  REQUIRE(record.Read());

  const VS_FIXEDFILEINFO *fixed = record.Fixed();
  REQUIRE(fixed != nullptr);
  // Each DWORD packs two parts of the version: 0x00010000 is 1 and 0, (5 << 16) | 305 is 5 and
  // 305, which together match the text "1, 0, 5, 305" below.
  CHECK(fixed->dwFileVersionMS == 0x00010000u);
  CHECK(fixed->dwFileVersionLS == ((5u << 16) | 305u));
  CHECK(fixed->dwProductVersionMS == 0x00010000u);
  CHECK(fixed->dwProductVersionLS == ((5u << 16) | 305u));

  UINT length = 0;
  const WORD *translation = record.Translation(&length);
  REQUIRE(translation != nullptr);
  // Four bytes are exactly one pair of language and code page WORDs; a second translation would
  // make it 8.
  REQUIRE(length == 4);
  CHECK(translation[0] == 0x0404);
  CHECK(translation[1] == 1200);

  // Walk the record itself: one string table, and in it exactly these texts.
  std::vector<unsigned char> raw =
      DataFileModule(ProgramPath()).Bytes(RT_VERSION, MAKEINTRESOURCEW(1));
  REQUIRE(raw.size() > 6);
  const testsupport::VersionStrings strings = testsupport::ReadVersionStrings(raw);
  CHECK(strings.rootKey == L"VS_VERSION_INFO");
  const std::vector<std::wstring> &tables = strings.tables;
  const std::vector<std::pair<std::wstring, std::wstring>> &texts = strings.texts;
  // The table's key is the same pair in hexadecimal: 0404, then 04b0, which is 1200.
  CHECK(tables == std::vector<std::wstring>{L"040404b0"});
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"Comments", L"VocaroCPL For Vocaro Driver"},
      {L"FileDescription", L"VocaroCPL For Vocaro Driver"},
      {L"FileVersion", L"1, 0, 5, 305"},
      {L"InternalName", L"VocaroCPL"},
      {L"OriginalFilename", L"VocaroCPL.EXE"},
      {L"ProductName", L"VocaroCPL For Vocaro Driver"},
      {L"ProductVersion", L"1, 0, 5, 305"},
  };
  std::set<std::pair<std::wstring, std::wstring>> got(texts.begin(), texts.end());
  // A set would hide a text stored twice, so the number of texts is compared as well; their order
  // is left free.
  CHECK(texts.size() == expected.size());
  CHECK(got == std::set<std::pair<std::wstring, std::wstring>>(expected.begin(), expected.end()));
}

TEST_CASE("the control panel carries no manifest") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  CHECK(CountNames(program.Get(), RT_MANIFEST) == 0);
}
