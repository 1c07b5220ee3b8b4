// tests/tray/TrayResourcesTest.cpp
// The resources of the shipped VocaroTray.exe: dialog template 102 in its
// extended form, menu 129, icon groups 128 and 1, the version record, and no
// manifest.
#include <doctest/doctest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "tests/support/DataFileModule.h"
#include "tests/support/ProgramFolder.h"

namespace {

using testsupport::DataFileModule;

std::wstring TrayPath() { return testsupport::BesideThisProgram(L"VocaroTray.exe"); }

struct Reader {
  const std::vector<unsigned char> &bytes;
  size_t at = 0;
  template <typename T>
  T Take() {
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[at], sizeof value);
    at += sizeof value;
    return value;
  }
  std::wstring Text() {
    std::wstring text;
    for (wchar_t c; (c = Take<wchar_t>()) != 0 && at <= bytes.size();) text += c;
    return text;
  }
};

std::wstring VersionText(const std::vector<unsigned char> &info, const wchar_t *name) {
  std::wstring path = std::wstring(L"\\StringFileInfo\\040404b0\\") + name;
  wchar_t *value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &length)) {
    return L"<missing>";
  }
  return value;
}

}  // namespace

TEST_CASE("template 102 is an extended dialog template, hidden host of 5 x 5 units") {
  DataFileModule tray(TrayPath());
  REQUIRE(tray.Get() != nullptr);
  std::vector<unsigned char> bytes = tray.Bytes(RT_DIALOG, MAKEINTRESOURCEW(102));
  REQUIRE(bytes.size() > 26);
  Reader r{bytes};
  CHECK(r.Take<WORD>() == 1);        // dlgVer
  CHECK(r.Take<WORD>() == 0xFFFF);   // signature: the extended form
  CHECK(r.Take<DWORD>() == 0u);      // helpID
  CHECK(r.Take<DWORD>() == 0x00040080u);  // WS_EX_TOOLWINDOW | WS_EX_APPWINDOW
  CHECK(r.Take<DWORD>() == 0x90000040u);  // WS_POPUP | WS_VISIBLE | DS_SETFONT
  CHECK(r.Take<WORD>() == 0);        // no controls
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 0);
  CHECK(r.Take<short>() == 5);
  CHECK(r.Take<short>() == 5);
  CHECK(r.Take<WORD>() == 0);        // no menu
  CHECK(r.Take<WORD>() == 0);        // the dialog class
  CHECK(r.Text().empty());           // no caption
  CHECK(r.Take<WORD>() == 8);        // points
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
  GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
  CHECK(std::wstring(text) == L"Vocaro");
  HMENU popup = GetSubMenu(menu, 0);
  REQUIRE(popup != nullptr);
  REQUIRE(GetMenuItemCount(popup) == 4);
  const UINT ids[] = {32771, 0, 32772, 32773};
  const wchar_t *texts[] = {L"Control Panel", L"", L"Enable Boost", L"Enable Surround"};
  for (int i = 0; i < 4; ++i) {
    CAPTURE(i);
    CHECK(GetMenuItemID(popup, i) == ids[i]);
    text[0] = 0;
    GetMenuStringW(popup, i, text, 64, MF_BYPOSITION);
    CHECK(std::wstring(text) == texts[i]);
  }
  CHECK((GetMenuState(popup, 1, MF_BYPOSITION) & MF_SEPARATOR) != 0);
  DestroyMenu(menu);
}

TEST_CASE("icon group 128 holds the four images, icon 1 is there, no manifest") {
  DataFileModule tray(TrayPath());
  std::vector<unsigned char> group = tray.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  REQUIRE(group.size() >= 6);
  Reader r{group};
  r.Take<WORD>();
  CHECK(r.Take<WORD>() == 1);  // icons
  const WORD count = r.Take<WORD>();
  CHECK(count == 4);
  std::vector<std::pair<int, int>> images;  // size, bits
  for (WORD i = 0; i < count; ++i) {
    const BYTE width = r.Take<BYTE>();
    r.Take<BYTE>();
    r.Take<BYTE>();
    r.Take<BYTE>();
    r.Take<WORD>();
    const WORD bits = r.Take<WORD>();
    r.Take<DWORD>();
    r.Take<WORD>();
    images.push_back({width == 0 ? 256 : width, bits});
  }
  const std::vector<std::pair<int, int>> expected = {{32, 24}, {16, 24}, {48, 32}, {32, 32}};
  for (const auto &image : expected) {
    CAPTURE(image.first);
    CAPTURE(image.second);
    CHECK(std::count(images.begin(), images.end(), image) == 1);
  }
  CHECK_FALSE(tray.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(1)).empty());
  CHECK(tray.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1)).empty());
}

TEST_CASE("the version record carries the tray's texts in language 0x0404, code page 1200") {
  const std::wstring path = TrayPath();
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
  REQUIRE(size > 0);
  std::vector<unsigned char> info(size);
  REQUIRE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  REQUIRE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
  CHECK(fixed->dwFileVersionMS == 0x00010000u);
  CHECK(fixed->dwFileVersionLS == 0x00050131u);  // 5.305
  CHECK(fixed->dwProductVersionMS == 0x00010000u);
  CHECK(fixed->dwProductVersionLS == 0x00050131u);

  WORD *translation = nullptr;
  REQUIRE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void **>(&translation), &length));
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
    CAPTURE(std::string(t.name, t.name + wcslen(t.name)));
    CHECK(VersionText(info, t.name) == t.value);
  }
}
