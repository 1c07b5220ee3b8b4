// tests/skin/SkinFontTest.cpp
// The fonts' families: a named family is made for each font and deleted
// again; the generic sans-serif family, a shared object of GDI+ on Windows,
// is taken once per process and never deleted. The GDI+ calls of this
// program are watched through its own import table.
#include <doctest/doctest.h>
#include <windows.h>
#include <algorithm>
#include <cstring>
#include <vector>
#include "skin/SkinFont.h"
#include "tests/skin/SkinTestSupport.h"
#include "tests/support/ImportPatch.h"

namespace {

using testsupport::ImportPatch;

using GenericFn = Gdiplus::GpStatus(WINGDIPAPI *)(Gdiplus::GpFontFamily **);
using FromNameFn = Gdiplus::GpStatus(WINGDIPAPI *)(const WCHAR *, Gdiplus::GpFontCollection *,
                                                    Gdiplus::GpFontFamily **);
using DeleteFn = Gdiplus::GpStatus(WINGDIPAPI *)(Gdiplus::GpFontFamily *);

struct Watch {
  GenericFn generic = nullptr;
  FromNameFn fromName = nullptr;
  DeleteFn remove = nullptr;
  int genericCalls = 0;
  std::vector<Gdiplus::GpFontFamily *> made;     // by name
  std::vector<Gdiplus::GpFontFamily *> deleted;
};
Watch g_watch;

Gdiplus::GpStatus WINGDIPAPI WatchedGeneric(Gdiplus::GpFontFamily **family) {
  ++g_watch.genericCalls;
  return g_watch.generic(family);
}
Gdiplus::GpStatus WINGDIPAPI WatchedFromName(const WCHAR *name, Gdiplus::GpFontCollection *set,
                                             Gdiplus::GpFontFamily **family) {
  Gdiplus::GpStatus status = g_watch.fromName(name, set, family);
  if (status == Gdiplus::Ok) g_watch.made.push_back(*family);
  return status;
}
Gdiplus::GpStatus WINGDIPAPI WatchedDelete(Gdiplus::GpFontFamily *family) {
  g_watch.deleted.push_back(family);
  return g_watch.remove(family);
}

}  // namespace

TEST_CASE("named families are deleted after use; the generic one is taken once and kept") {
  GdiplusScope gdiplus;
  g_watch = Watch();
  ImportPatch generic("gdiplus.dll", "GdipGetGenericFontFamilySansSerif",
                      reinterpret_cast<void *>(&WatchedGeneric));
  ImportPatch fromName("gdiplus.dll", "GdipCreateFontFamilyFromName",
                       reinterpret_cast<void *>(&WatchedFromName));
  ImportPatch remove("gdiplus.dll", "GdipDeleteFontFamily", reinterpret_cast<void *>(&WatchedDelete));
  REQUIRE(generic.Patched());
  REQUIRE(fromName.Patched());
  REQUIRE(remove.Patched());
  g_watch.generic = reinterpret_cast<GenericFn>(generic.Original());
  g_watch.fromName = reinterpret_cast<FromNameFn>(fromName.Original());
  g_watch.remove = reinterpret_cast<DeleteFn>(remove.Original());

  struct Case {
    const wchar_t *face;
    bool named;  // the system has the face
  };
  const Case cases[] = {
      {L"Arial", true},   {L"Vocaro Missing Face", false}, {L"", false},
      {nullptr, false},   {L"Arial Black", true},
  };
  int namedFonts = 0;
  for (int round = 0; round < 20; ++round) {
    for (const Case &c : cases) {
      GpFontOwner font = CreateSkinFont(c.face, 12.0f, Gdiplus::FontStyleRegular);
      REQUIRE(font);
      if (c.named) ++namedFonts;
    }
  }
  Gdiplus::GpFontFamily *family = GenericSansSerifFamily();
  REQUIRE(family != nullptr);
  CHECK(GenericSansSerifFamily() == family);
  // Taken at most once in this process (an earlier test may have taken it).
  CHECK(g_watch.genericCalls <= 1);
  // Every named family made was deleted once, and nothing else was deleted.
  CHECK(g_watch.made.size() == static_cast<size_t>(namedFonts));
  CHECK(g_watch.deleted == g_watch.made);
  CHECK(std::count(g_watch.deleted.begin(), g_watch.deleted.end(), family) == 0);
  // And it still makes fonts.
  GpFontOwner font;
  CHECK(gp::GdipCreateFont(family, 8.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPoint,
                           font.Receive()) == Gdiplus::Ok);
}
