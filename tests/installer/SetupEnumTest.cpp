// The device and INF enumerations against the prefix's real device list and
// INF store, and what the visitor makes of each item during the checks.
#include <doctest/doctest.h>
#include <windows.h>
#include <cfgmgr32.h>
#include <string>
#include <vector>
#include "FakeSetupHost.h"
#include "InfStore.h"
#include "StandinClient.h"
#include "installer/setup/DeviceRescan.h"
#include "installer/setup/ItemProperty.h"
#include "installer/setup/SetupEnum.h"
#include "installer/setup/SetupVisitor.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ImportPatch.h"

using testsupport::FileExists;

namespace {

// Runs the device and INF enumerations with two visitors. Record copies what it is handed into a
// Seen, which it reaches through the second field of SetupContext. VisitSetupItem works the same
// way on a FakeSetupHost, whose flags and counters the tests read afterwards. Since the prefix may
// hold other devices and INFs, the tests look for their own items in the results and expect no
// fixed totals.
struct Seen {
  std::vector<std::wstring> instanceIds;
  std::vector<std::wstring> infNames;
  std::vector<int> indexes;
};

// The cast is unchecked, so the context's second field must point to a Seen whenever Record is the
// visitor.
int Record(void *owner, int index, SetupItemKind kind, const SetupItem &item) {
  Seen &seen = *static_cast<Seen *>(owner);
  seen.indexes.push_back(index);
  wchar_t text[MAX_PATH];
  if (kind == Device) {
    CHECK(item.kind == Device);
    CHECK(GetItemProperty(item, DeviceInstanceId, text, MAX_PATH) == 0);
    seen.instanceIds.push_back(text);
    // A property of the other item kind is refused with -2, here an INF property of a device and
    // in the other branch the reverse.
    CHECK(GetItemProperty(item, InfProvider, text, MAX_PATH) == -2);
  } else {
    CHECK(item.kind == InfFile);
    CHECK(GetItemProperty(item, InfFileName, text, MAX_PATH) == 0);
    seen.infNames.push_back(text);
    CHECK(GetItemProperty(item, DeviceInstanceId, text, MAX_PATH) == -2);
  }
  return 0;
}

// Compares exactly, case included, so an id that differs only in case is not found.
bool Contains(const std::vector<std::wstring> &list, const std::wstring &text) {
  for (const std::wstring &item : list)
    if (item == text) return true;
  return false;
}

}  // namespace

TEST_CASE("without a visitor or a context the enumerations do nothing") {
  Seen seen;
  SetupContext context = {nullptr, &seen};
  CHECK(EnumDevices(true, nullptr, &context) == -1);
  CHECK(EnumDevices(false, Record, nullptr) == -1);
  CHECK(EnumOemInfs(nullptr, &context) == -1);
  CHECK(EnumOemInfs(Record, nullptr) == -1);
  CHECK(seen.indexes.empty());
}

TEST_CASE("the present devices include both registered headsets, visited with indexes from 0") {
  REQUIRE(standin::RegisterHeadsets() == L"");
  Seen seen;
  SetupContext context = {nullptr, &seen};
  REQUIRE(EnumDevices(true, Record, &context) == 0);
  REQUIRE(!seen.indexes.empty());
  // The indexes must run without gap or repeat: three devices give 0, 1, 2. The REQUIRE before
  // keeps an empty list from passing unnoticed.
  for (size_t i = 0; i < seen.indexes.size(); ++i) CHECK(seen.indexes[i] == static_cast<int>(i));
  for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK(Contains(seen.instanceIds, id));

  // The check's visitor finds them, moving the bar one per device.
  FakeSetupHost host;
  SetupContext checks = {nullptr, &host};
  REQUIRE(EnumDevices(true, VisitSetupItem, &checks) == 0);
  CHECK(host.deviceFound);
  // The expected count comes from the first enumeration, so the set of present devices must stay
  // the same between the two runs.
  CHECK(host.progress == static_cast<int>(seen.indexes.size()));
  CHECK(host.pumps == host.progress);
  CHECK(host.log.empty());
}

TEST_CASE("OEM INFs of the store are visited by name and read through the setup functions") {
  // Comes before Add because the INF added next mentions orvan itself, in "Theorvan Audio".
  RemoveStoreInfsMentioning("orvan");
  InfStoreFixture store;
  store.Add(L"oem9701.inf", InfText("%Maker%", "MEDIA", "Theorvan Audio"));
  Seen seen;
  SetupContext context = {nullptr, &seen};
  REQUIRE(EnumOemInfs(Record, &context) == 0);
  REQUIRE(Contains(seen.infNames, L"oem9701.inf"));

  char name[] = "oem9701.inf";
  // Built by hand, without an enumeration: the INF properties need only the kind and the file
  // name, so the device fields stay empty.
  SetupItem item = {InfFile, nullptr, nullptr, INVALID_HANDLE_VALUE, name};
  wchar_t text[MAX_PATH];
  REQUIRE(GetItemProperty(item, InfProvider, text, MAX_PATH) == 0);
  CHECK(std::wstring(text) == L"Theorvan Audio");  // the string key is resolved
  REQUIRE(GetItemProperty(item, InfClass, text, MAX_PATH) == 0);
  CHECK(std::wstring(text) == L"MEDIA");
  // Capacity 5 counts the terminator, which leaves four characters of "Theorvan Audio".
  REQUIRE(GetItemProperty(item, InfProvider, text, 5) == 0);
  CHECK(std::wstring(text) == L"Theo");  // cut to the capacity, terminated
  // A file name is never cut: one that does not fit gives -2 and no text.
  CHECK(GetItemProperty(item, InfFileName, text, 5) == -2);
  // The buffer still held "Theo" from the call before, so an empty text shows that the refusal
  // clears it.
  CHECK(text[0] == 0);

  char missing[] = "oem9799.inf";
  SetupItem gone = {InfFile, nullptr, nullptr, INVALID_HANDLE_VALUE, missing};
  // The provider has to be read from the file and fails without one; the file name comes from the
  // item itself and still succeeds.
  CHECK(GetItemProperty(gone, InfProvider, text, MAX_PATH) == -2);
  CHECK(GetItemProperty(gone, InfFileName, text, MAX_PATH) == 0);
}

TEST_CASE("during the checks only an INF with provider orvan and class MEDIA counts as installed") {
  // maker is the text behind the %Maker% key, so it matters only in the case whose provider is
  // that key.
  struct Case { const char *provider; const char *infClass; const char *maker; bool installed; };
  const Case cases[] = {
      {"orvan", "MEDIA", "", true},
      {"%Maker%", "MEDIA", "orvan Technology", true},
      {"Orvan", "MEDIA", "", false},
      {"ORVAN", "MEDIA", "", false},
      {"orvan", "media", "", false},
      {"orvan", "Media", "", false},
      {"Other Maker", "MEDIA", "", false},
      {"orvan", "", "", false},
  };
  for (const Case &c : cases) {
    CAPTURE(c.provider);
    CAPTURE(c.infClass);
    // The enumeration visits the whole store, so one matching INF left there would set installed
    // in the cases that expect false.
    RemoveStoreInfsMentioning("orvan");
    InfStoreFixture store;
    store.Add(L"oem9702.inf", InfText(c.provider, c.infClass, c.maker));
    FakeSetupHost host;
    SetupContext context = {nullptr, &host};
    EnumOemInfs(VisitSetupItem, &context);
    CHECK(host.installed == c.installed);
    CHECK(host.progress >= 1);  // one step per INF, matching or not
    CHECK(host.log.empty());
    CHECK(FileExists(StorePath(L"oem9702.inf")));  // the checks remove nothing
  }
}

namespace {

struct RescanCalls {
  int locates = 0;
  bool rootAsked = false;
  std::vector<ULONG> reenumerateFlags;
  CONFIGRET answer = CR_SUCCESS;
};
RescanCalls gRescan;

CONFIGRET WINAPI LocateRecorded(PDEVINST devInst, DEVINSTID_W id, ULONG flags) {
  ++gRescan.locates;
  gRescan.rootAsked = id == nullptr && flags == CM_LOCATE_DEVNODE_NORMAL;
  *devInst = 0x5151;
  return CR_SUCCESS;
}

CONFIGRET WINAPI ReenumerateRecorded(DEVINST devInst, ULONG flags) {
  CHECK(devInst == 0x5151);
  gRescan.reenumerateFlags.push_back(flags);
  return gRescan.answer;
}

}  // namespace

TEST_CASE("a rescan enumerates the tree again from its root, waits for it, and keeps attached headsets") {
  SUBCASE("the calls it makes") {
    for (CONFIGRET answer : {CR_SUCCESS, CR_ACCESS_DENIED}) {
      gRescan = RescanCalls{};
      gRescan.answer = answer;
      testsupport::ImportPatch locate("cfgmgr32.dll", "CM_Locate_DevNodeW",
                                      reinterpret_cast<void *>(&LocateRecorded));
      testsupport::ImportPatch reenumerate("cfgmgr32.dll", "CM_Reenumerate_DevNode",
                                           reinterpret_cast<void *>(&ReenumerateRecorded));
      REQUIRE(locate.Patched());
      REQUIRE(reenumerate.Patched());
      CHECK(RescanDevices() == (answer == CR_SUCCESS));
      CHECK(gRescan.locates == 1);
      CHECK(gRescan.rootAsked);
      CHECK(gRescan.reenumerateFlags == std::vector<ULONG>{CM_REENUMERATE_SYNCHRONOUS});
    }
  }
  SUBCASE("the system's answer") {
    REQUIRE(standin::RegisterHeadsets() == L"");
    const bool rescanned = RescanDevices();
    MESSAGE("the re-enumeration of the root was " << (rescanned ? "taken" : "refused"));
    Seen seen;
    SetupContext context = {nullptr, &seen};
    REQUIRE(EnumDevices(true, Record, &context) == 0);
    for (const wchar_t *id : standin::kHeadsetInstanceIds) CHECK(Contains(seen.instanceIds, id));
  }
}
