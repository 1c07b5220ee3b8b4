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
#include "tests/support/ProgramFolder.h"

using testsupport::DataFileModule;

namespace {

std::wstring ProgramPath() { return testsupport::BesideThisProgram(L"VocaroCPL.exe"); }

// A reader over the words of a dialog template.
struct Reader {
  const std::vector<unsigned char> &bytes;
  size_t at = 0;
  WORD Word() { WORD w = 0; if (at + 2 <= bytes.size()) std::memcpy(&w, &bytes[at], 2); at += 2; return w; }
  DWORD Dword() { DWORD d = 0; if (at + 4 <= bytes.size()) std::memcpy(&d, &bytes[at], 4); at += 4; return d; }
  short Short() { return static_cast<short>(Word()); }
  // A name or ordinal: 0 (none), 0xFFFF then an ordinal, or a text.
  std::wstring NameOrOrdinal(WORD *ordinal = nullptr) {
    WORD first = Word();
    if (first == 0xFFFF) {
      WORD o = Word();
      if (ordinal) *ordinal = o;
      return L"#" + std::to_wstring(o);
    }
    std::wstring text;
    for (WORD c = first; c != 0; c = Word()) text += wchar_t(c);
    return text;
  }
  void AlignDword() { at = (at + 3) & ~size_t(3); }
};

BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR param) {
  ++*reinterpret_cast<int *>(param);
  return TRUE;
}

int CountNames(HMODULE module, const wchar_t *type) {
  int count = 0;
  EnumResourceNamesW(module, type, CountName, reinterpret_cast<LONG_PTR>(&count));
  return count;
}

}  // namespace

TEST_CASE("dialog 102 is the main window's template") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  std::vector<unsigned char> bytes = program.Bytes(RT_DIALOG, MAKEINTRESOURCEW(102));
  REQUIRE(bytes.size() > 26);
  Reader r{bytes};
  CHECK(r.Word() == 1);       // dlgVer: an extended template
  CHECK(r.Word() == 0xFFFF);  // signature
  r.Dword();                  // help id
  CHECK(r.Dword() == DWORD(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE));
  const DWORD style = r.Dword();
  CHECK(style == DWORD(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU));
  CHECK((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0);
  const WORD items = r.Word();
  CHECK(r.Short() == 0);
  CHECK(r.Short() == 0);
  CHECK(r.Short() == 373);
  CHECK(r.Short() == 201);
  CHECK(r.NameOrOrdinal() == L"");  // no menu
  CHECK(r.NameOrOrdinal() == L"");  // the system's dialog class
  CHECK(r.NameOrOrdinal() == L"VocaroCPL - Control Panel For Vocaro");
  CHECK(r.Word() == 8);             // points
  r.Word();                         // weight
  r.Word();                         // italic and character set
  CHECK(r.NameOrOrdinal() == L"Arial");

  REQUIRE(items == 1);
  r.AlignDword();
  r.Dword();  // help id
  const DWORD itemExStyle = r.Dword();
  const DWORD itemStyle = r.Dword();
  CHECK(itemExStyle == 0);
  CHECK(r.Short() == 0);
  CHECK(r.Short() == 0);
  CHECK(r.Short() == 373);
  CHECK(r.Short() == 200);
  CHECK(r.Dword() == 1000);
  // The static control's class: the ordinal 0x0082, or its name as text.
  WORD windowClass = 0;
  const std::wstring className = r.NameOrOrdinal(&windowClass);
  CHECK((windowClass == 0x0082 || lstrcmpiW(className.c_str(), L"Static") == 0));
  CHECK((itemStyle & SS_TYPEMASK) == SS_WHITERECT);
  CHECK((itemStyle & SS_NOTIFY) != 0);
  CHECK((itemStyle & (WS_CHILD | WS_VISIBLE)) == DWORD(WS_CHILD | WS_VISIBLE));
}

TEST_CASE("icon group 128 holds the four images of the application icon") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  std::vector<unsigned char> dir = program.Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  REQUIRE(dir.size() >= 6);
  WORD type = 0, count = 0;
  std::memcpy(&type, &dir[2], 2);
  std::memcpy(&count, &dir[4], 2);
  CHECK(type == 1);
  REQUIRE(count == 4);
  REQUIRE(dir.size() >= 6u + 14u * count);
  // width, height, bits per pixel
  std::multiset<std::tuple<int, int, int>> images;
  for (int i = 0; i < count; ++i) {
    const unsigned char *e = &dir[6 + 14 * i];
    WORD bits = 0, id = 0;
    std::memcpy(&bits, e + 6, 2);
    std::memcpy(&id, e + 12, 2);
    images.insert(std::make_tuple(e[0] ? e[0] : 256, e[1] ? e[1] : 256, int(bits)));
    CHECK_FALSE(program.Bytes(RT_ICON, MAKEINTRESOURCEW(id)).empty());
  }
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
    if (id == 133) {
      CHECK(png.empty());
      continue;
    }
    REQUIRE(png.size() > 8);
    CHECK(std::memcmp(png.data(), kSignature, 8) == 0);
  }
  CHECK(CountNames(program.Get(), L"PNG") == 16);
}

TEST_CASE("the version record holds exactly the control panel's texts, for 0x0404 and code page 1200") {
  const std::wstring path = ProgramPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  REQUIRE(size > 0);
  std::vector<unsigned char> block(size);
  REQUIRE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  REQUIRE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
  CHECK(fixed->dwFileVersionMS == 0x00010000u);
  CHECK(fixed->dwFileVersionLS == ((5u << 16) | 305u));
  CHECK(fixed->dwProductVersionMS == 0x00010000u);
  CHECK(fixed->dwProductVersionLS == ((5u << 16) | 305u));

  WORD *translation = nullptr;
  REQUIRE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void **>(&translation), &length));
  REQUIRE(length == 4);
  CHECK(translation[0] == 0x0404);
  CHECK(translation[1] == 1200);

  // Walk the record itself: one string table, and in it exactly these texts.
  std::vector<unsigned char> raw =
      DataFileModule(ProgramPath()).Bytes(RT_VERSION, MAKEINTRESOURCEW(1));
  REQUIRE(raw.size() > 6);
  struct Node {
    size_t at, end;
    std::wstring key;
    size_t value, children;
  };
  auto node = [&](size_t at) {
    Node n{at, at, L"", 0, 0};
    WORD len = 0, valueLen = 0, type = 0;
    std::memcpy(&len, &raw[at], 2);
    std::memcpy(&valueLen, &raw[at + 2], 2);
    std::memcpy(&type, &raw[at + 4], 2);
    n.end = at + len;
    size_t p = at + 6;
    for (wchar_t c; (c = wchar_t(raw[p] | (raw[p + 1] << 8))) != 0; p += 2) n.key += c;
    p = (p + 2 + 3) & ~size_t(3);
    n.value = p;
    p += type == 1 ? valueLen * 2u : valueLen;
    n.children = (p + 3) & ~size_t(3);
    return n;
  };
  auto childrenOf = [&](const Node &parent) {
    std::vector<Node> list;
    for (size_t p = parent.children; p + 6 <= parent.end; ) {
      Node c = node(p);
      if (c.end <= p) break;
      list.push_back(c);
      p = (c.end + 3) & ~size_t(3);
    }
    return list;
  };
  Node root = node(0);
  CHECK(root.key == L"VS_VERSION_INFO");
  std::vector<std::pair<std::wstring, std::wstring>> texts;
  std::vector<std::wstring> tables;
  for (const Node &info : childrenOf(root)) {
    if (info.key != L"StringFileInfo") continue;
    for (const Node &table : childrenOf(info)) {
      tables.push_back(table.key);
      for (const Node &s : childrenOf(table)) {
        std::wstring value;
        for (size_t p = s.value; p + 1 < s.end; p += 2) {
          wchar_t c = wchar_t(raw[p] | (raw[p + 1] << 8));
          if (c == 0) break;
          value += c;
        }
        texts.emplace_back(s.key, value);
      }
    }
  }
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
  CHECK(texts.size() == expected.size());
  CHECK(got == std::set<std::pair<std::wstring, std::wstring>>(expected.begin(), expected.end()));
}

TEST_CASE("the control panel carries no manifest") {
  DataFileModule program(ProgramPath());
  REQUIRE(program.Get() != nullptr);
  CHECK(CountNames(program.Get(), RT_MANIFEST) == 0);
}
