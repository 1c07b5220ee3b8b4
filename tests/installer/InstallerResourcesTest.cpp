// tests/installer/InstallerResourcesTest.cpp
// The resources of the shipped VocaroInstaller.exe, read from the built
// program: dialog template 102 with its six controls and their styles (only
// the button takes a tab stop), icon group 128, the 80 x 80 logo bitmap 129,
// the version record and the manifest.
#include <doctest/doctest.h>
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>
#include "InstallerRun.h"
#include "WideText.h"
#include "tests/support/DataFileModule.h"
#include "tests/support/IconGroup.h"
#include "tests/support/ResourceReader.h"
#include "tests/support/VersionRecord.h"

using testsupport::DataFileModule;
using testsupport::IconGroup;
using testsupport::IconGroupEntry;
using testsupport::ReadIconGroup;
using testsupport::ResourceReader;
using testsupport::VersionRecord;

namespace {

// Compares the resources of the built installer with literal values, without starting it. Four of
// the five cases open the program as a data file and copy a resource's raw bytes; the version case
// hands the path to a version reader instead. The bytes are then decoded by kind: a cursor walks
// the dialog template, while the icon group, bitmap header and manifest text are read from their
// own copies. A failed REQUIRE ends a case where later reads depend on it, and a failed CHECK lets
// it go on.
std::wstring InstallerPath() { return ShippedFile(L"VocaroInstaller.exe"); }

// An item of an extended dialog template.
struct Item {
  // The expected rows below fill these members by position, so the declaration order is part of
  // the table: swapping exStyle and style would still compile and compare the wrong values.
  DWORD exStyle, style;
  short x, y, cx, cy;
  DWORD id;
  // Either string may hold an ordinal written as # and a number; the logo control's text is
  // "#129", the bitmap it shows.
  std::wstring windowClass, text;
};

// The system's control classes are written as ordinals or as their names.
std::wstring ClassName(const std::wstring &windowClass) {
  // Window class names ignore case, so other names are lowered: "#128" and "Button" both come out
  // as "button", and an ordinal not listed here passes through as it is.
  if (windowClass == L"#128") return L"button";
  if (windowClass == L"#129") return L"edit";
  if (windowClass == L"#130") return L"static";
  std::wstring lower = windowClass;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::towlower);
  return lower;
}

// Every expected control has these two bits. WS_TABSTOP is not among them, so a row expects a tab
// stop only where it says so.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

}  // namespace

TEST_CASE("template 102: the dialog and its six controls, a tab stop on the button alone") {
  const DataFileModule installer(InstallerPath());
  REQUIRE(installer.Get() != nullptr);
  std::vector<unsigned char> bytes = installer.Bytes(RT_DIALOG, MAKEINTRESOURCEW(102));
  // The fixed part of an extended template takes 26 bytes: 2 + 2 + 4 + 4 + 4 for version,
  // signature, help id and styles, 2 for the item count and 8 for the rectangle.
  REQUIRE(bytes.size() > 26);
  // Each read moves the cursor on, so the reads must follow the template's field order. Those
  // whose result is dropped still have to stay, or every later field would be read from the wrong
  // place.
  ResourceReader r{bytes};
  CHECK(r.Take<WORD>() == 1);       // dlgVer: an extended template
  CHECK(r.Take<WORD>() == 0xFFFF);  // signature
  r.Take<DWORD>();                  // help id
  CHECK(r.Take<DWORD>() == DWORD(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE));
  CHECK(r.Take<DWORD>() == DWORD(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU));
  const WORD count = r.Take<WORD>();
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 290);
  CHECK(r.Take<short>() == 153);
  CHECK(r.NameOrOrdinal() == L"");  // no menu
  CHECK(r.NameOrOrdinal() == L"");  // the system's dialog class
  CHECK(r.NameOrOrdinal() == L"Vocaro Install Tool");
  // The font fields are in the template only because its style has DS_SETFONT; without that bit
  // the items would begin here.
  CHECK(r.Take<WORD>() == 9);       // points
  r.Take<WORD>();                   // weight
  r.Take<BYTE>();                   // italic
  r.Take<BYTE>();                   // character set
  CHECK(r.NameOrOrdinal() == L"Arial");

  // The comparison loop indexes the six expected rows by the number of items read, so another
  // count must stop the case first.
  REQUIRE(count == 6);
  std::vector<Item> items;
  for (WORD i = 0; i < count; ++i) {
    // Every item starts on a four-byte boundary, but the strings before it may end two bytes short
    // of one: after an end at offset 74 the next item is at 76.
    r.AlignDword();
    r.Take<DWORD>();  // help id
    Item item;
    item.exStyle = r.Take<DWORD>();
    item.style = r.Take<DWORD>();
    item.x = r.Take<short>();
    item.y = r.Take<short>();
    item.cx = r.Take<short>();
    item.cy = r.Take<short>();
    item.id = r.Take<DWORD>();
    item.windowClass = ClassName(r.NameOrOrdinal());
    item.text = r.NameOrOrdinal();
    r.at += r.Take<WORD>();  // creation data
    items.push_back(item);
  }
  REQUIRE(r.at <= bytes.size());

  // The rows stand in the template's order, since items are matched by index and not by id. The
  // logo's id, 0xFFFFFFFF, is the usual -1 of a static control that is never looked up.
  const Item expected[] = {
      {0, kChild | SS_WHITERECT, 0, 0, 26, 24, 1004, L"static", L""},
      {0, kChild | SS_BITMAP | SS_REALSIZEIMAGE, 5, 6, 53, 46, 0xFFFFFFFF, L"static", L"#129"},
      {0, kChild | BS_GROUPBOX, 78, 10, 205, 132, 1000, L"button", L"Process Status"},
      {0, kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 202, 121, 71, 14, 1001, L"button",
       L"Install"},
      {0, kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 87, 24,
       185, 77, 1002, L"edit", L""},
      {0, kChild | WS_BORDER, 88, 107, 185, 11, 1003, L"msctls_progress32", L""},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item &got = items[i];
    const Item &want = expected[i];
    CAPTURE(want.id);
    CHECK(got.id == want.id);
    CHECK(got.windowClass == want.windowClass);
    CHECK(got.text == want.text);
    CHECK(std::make_tuple(got.x, got.y, got.cx, got.cy) ==
          std::make_tuple(want.x, want.y, want.cx, want.cy));
    CHECK(got.exStyle == want.exStyle);
    CHECK(got.style == want.style);
    // The focus goes to the first control with a tab stop: never the log.
    CHECK(((got.style & WS_TABSTOP) != 0) == (got.id == 1001));
  }
}

TEST_CASE("icon group 128 holds the four images of the application icon") {
  const DataFileModule installer(InstallerPath());
  REQUIRE(installer.Get() != nullptr);
  std::vector<unsigned char> group = installer.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  // Three words, reserved, type and count, come before the entries.
  REQUIRE(group.size() >= 6);
  const IconGroup icons = ReadIconGroup(group);
  CHECK(icons.type == 1);  // icons
  REQUIRE(icons.count == 4);
  std::vector<std::pair<int, int>> images;  // size, bits
  for (const IconGroupEntry &image : icons.entries) {
    images.push_back({image.width, image.bits});
    // The group is only a directory: each entry names a separate RT_ICON resource, which must be
    // there too.
    CHECK_FALSE(installer.Bytes(RT_ICON, MAKEINTRESOURCEW(image.id)).empty());
  }
  // Sorting by size and then by bits makes the check independent of the order in the group, so
  // {32, 24} comes before {32, 32}.
  std::sort(images.begin(), images.end());
  CHECK(images == std::vector<std::pair<int, int>>{{16, 24}, {32, 24}, {32, 32}, {48, 32}});
}

TEST_CASE("bitmap 129 is the 80 x 80 logo at 24 bits") {
  const DataFileModule installer(InstallerPath());
  REQUIRE(installer.Get() != nullptr);
  std::vector<unsigned char> bitmap = installer.Bytes(RT_BITMAP, MAKEINTRESOURCEW(129));
  // A bitmap resource has no file header; it begins at once with the info header.
  REQUIRE(bitmap.size() >= sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER header;
  std::memcpy(&header, bitmap.data(), sizeof header);
  CHECK(header.biWidth == 80);
  CHECK(header.biHeight == 80);  // bottom-up
  CHECK(header.biBitCount == 24);
  // Uncompressed pixels make the size predictable: with a 40-byte header, 40 + 80 * 240 gives at
  // least 19240 bytes.
  CHECK(header.biCompression == DWORD(BI_RGB));
  // Rows of 240 bytes, each already a multiple of four.
  CHECK(bitmap.size() >= header.biSize + 80u * 240u);
}

TEST_CASE("the version record: 1.0.5.305 and the installer's texts, 0x0409 and code page 1200") {
  const VersionRecord record(InstallerPath());
  REQUIRE(record.Size() > 0);
  REQUIRE(record.Read());

  const VS_FIXEDFILEINFO *fixed = record.Fixed();
  REQUIRE(fixed != nullptr);
  CHECK(fixed->dwFileVersionMS == 0x00010000u);
  CHECK(fixed->dwFileVersionLS == ((5u << 16) | 305u));
  CHECK(fixed->dwProductVersionMS == 0x00010000u);
  CHECK(fixed->dwProductVersionLS == ((5u << 16) | 305u));
  CHECK(fixed->dwFileType == DWORD(VFT_APP));

  UINT length = 0;
  const WORD *translation = record.Translation(&length);
  REQUIRE(translation != nullptr);
  REQUIRE(length == 4);
  CHECK(translation[0] == 0x0409);
  CHECK(translation[1] == 1200);

  struct Text {
    const wchar_t *name;
    const wchar_t *value;
  };
  const Text texts[] = {
      {L"CompanyName", L"orvan"},
      {L"FileDescription", L"Vocaro Install Tool"}, {L"FileVersion", L"1.0.5.305"},
      {L"InternalName", L"VocaroInstaller"},        {L"OriginalFilename", L"VocaroInstaller.EXE"},
      {L"ProductName", L"Vocaro Install Tool"},     {L"ProductVersion", L"1.0.5.305"},
  };
  for (const Text &t : texts) {
    CAPTURE(std::wstring(t.name));
    bool found = false;
    const std::wstring value = record.Text(L"040904b0", t.name, &found);
    REQUIRE(found);
    CHECK(value == t.value);
  }
}

TEST_CASE("the manifest asks for administrator rights, DPI awareness and common controls 6") {
  const DataFileModule installer(InstallerPath());
  REQUIRE(installer.Get() != nullptr);
  // The process's manifest.
  std::vector<unsigned char> bytes = installer.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
  REQUIRE_FALSE(bytes.empty());
  std::string manifest(bytes.begin(), bytes.end());
  // Blanks between attributes may vary; compare the text with its runs of
  // blanks made one.
  std::string text;
  // A blank is dropped at the start or after another blank, and any other becomes one space: a
  // line break and four spaces between two attributes leave a single space.
  for (char c : manifest) {
    bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  CAPTURE(text);
  // The parts are searched for one by one, but attributes inside a part must keep this order. The
  // dpiAware part leaves out the opening tag, so attributes on it do not matter.
  const char *const parts[] = {
      "<requestedExecutionLevel level=\"requireAdministrator\" uiAccess=\"false\"/>",
      ">true</dpiAware>",
      "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
      "version=\"6.0.0.0\" processorArchitecture=\"x86\" publicKeyToken=",
      "publicKeyToken=\"6595b64144ccf1df\"",
  };
  for (const char *part : parts) {
    CAPTURE(std::string(part));
    CHECK(text.find(part) != std::string::npos);
  }
}
