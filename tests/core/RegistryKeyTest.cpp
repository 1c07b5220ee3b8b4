// tests/core/RegistryKeyTest.cpp
// RegistryKey against the real registry of the test prefix: roots, opening
// and creating, value types, the read and write limits, odd byte counts.
#include <doctest/doctest.h>
#include <windows.h>
#include <sddl.h>
#include <string>
#include "core/RegistryKey.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/RunKey.h"

using testsupport::CreateRegistryKey;
using testsupport::DeleteRegistryTree;
using testsupport::ReadRegistryValue;
using testsupport::RegistryKeyExists;
using testsupport::WriteRegistryText;
using testsupport::WriteRegistryValue;

namespace {

// A scratch key of these tests under HKEY_CURRENT_USER, removed and made again.
const wchar_t kScratchPath[] = L"Software\\VocaroCoreTest";

// A fresh scratch key, remembered by the RegistryKey under test.
struct Scratch {
  // After Open this remembers a path, not an open handle: each value operation opens the key
  // again. Only Hold keeps a handle, so a test may delete or change the key behind it and see the
  // effect.
  RegistryKey key;
  Scratch() {
    DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
    // The delete before it drops values left by an earlier run, so the key opened here is new and
    // empty.
    REQUIRE(key.Open(kScratchPath, true));
  }
  // A failed REQUIRE leaves the test by an exception, and the unwinding still removes the key
  // here.
  ~Scratch() { DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath); }
};

std::wstring Repeat(size_t count, wchar_t c = L'a') { return std::wstring(count, c); }

}  // namespace

TEST_CASE("TextFromRegistryData stops at the first NUL or the end and drops a lone byte") {
  const wchar_t data[] = {L'a', L'b', L'c', L'\0', L'x', L'y'};
  struct Case {
    DWORD bytes;
    const wchar_t *text;
  };
  // Bytes are counted in whole characters of two: 3 bytes are "a" and half of the next character,
  // which is dropped. With 12 bytes the NUL in fourth place ends the text, so "xy" behind it does
  // not appear.
  const Case cases[] = {
      {0, L""},     {1, L""},     {2, L"a"},    {3, L"a"},    {6, L"abc"},
      {7, L"abc"},  {8, L"abc"},  {12, L"abc"},
  };
  for (const Case &c : cases) {
    CAPTURE(c.bytes);
    CHECK(TextFromRegistryData(data, c.bytes) == c.text);
  }
  const wchar_t noNul[] = {L'x', L'y', L'z'};
  // With no NUL in the data, the byte count alone ends the text; reading further would leave the
  // array.
  CHECK(TextFromRegistryData(noNul, 6) == L"xyz");
  CHECK(TextFromRegistryData(noNul, 5) == L"xy");
}

TEST_CASE("SetRoot takes exactly the four predefined keys and keeps the old root otherwise") {
  RegistryKey key;
  CHECK(key.root() == HKEY_CURRENT_USER);
  const HKEY accepted[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
  for (HKEY root : accepted) {
    CHECK(key.SetRoot(root));
    CHECK(key.root() == root);
  }

  // A valid handle of an ordinary open key, to show that SetRoot refuses whatever is not one of
  // its four predefined keys, not just broken values.
  HKEY opened = nullptr;
  REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &opened) == ERROR_SUCCESS);
  const HKEY refused[] = {HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA, nullptr,
                          reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x7FFFFFFF)), opened};
  // A root other than the initial HKEY_CURRENT_USER, so that a refusal which fell back to the
  // initial root would be noticed.
  REQUIRE(key.SetRoot(HKEY_LOCAL_MACHINE));
  for (HKEY root : refused) {
    CAPTURE(reinterpret_cast<ULONG_PTR>(root));
    CHECK_FALSE(key.SetRoot(root));
    CHECK(key.root() == HKEY_LOCAL_MACHINE);
  }
  RegCloseKey(opened);
}

TEST_CASE("Open creates only with the create flag and keeps the old path on failure") {
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
  RegistryKey key;
  // The scratch key was just deleted, so two levels are missing here and the creating Open below
  // has to make both.
  const std::wstring missing = std::wstring(kScratchPath) + L"\\Missing";

  // Gives the object a path that the failing Open after it must leave in place.
  REQUIRE(key.Open(L"Software", false));
  CHECK(key.path() == L"Software");
  CHECK_FALSE(key.Open(missing.c_str(), false));
  CHECK(key.path() == L"Software");
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kScratchPath));

  CHECK(key.Open(missing.c_str(), true));  // parents are created too
  CHECK(key.path() == missing);
  CHECK(RegistryKeyExists(HKEY_CURRENT_USER, missing.c_str()));
  CHECK(key.Open(missing.c_str(), true));  // an existing key only opens
  CHECK(key.Open(kScratchPath, false));
  CHECK(key.path() == kScratchPath);

  key.Reset();
  CHECK(key.path().empty());
  CHECK(key.root() == HKEY_CURRENT_USER);
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
}

TEST_CASE("a held key serves every value operation through its one handle until released") {
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
  RegistryKey key;
  // A path to be kept when the Hold below fails.
  REQUIRE(key.Open(L"Software", false));
  CHECK_FALSE(key.Hold(kScratchPath, false));  // never creates without the flag
  CHECK_FALSE(key.Held());
  CHECK(key.path() == L"Software");
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kScratchPath));
  REQUIRE(key.Hold(kScratchPath, true));
  CHECK(key.Held());
  CHECK(key.path() == kScratchPath);
  CHECK(key.WriteString(L"Name", L"one"));

  // Everyone may only read the key now: a key opened afresh takes no write,
  // the held one (opened with full access before) still does.
  auto setAccess = [](const wchar_t *sddl) {
    HKEY dac = nullptr;
    // Asks for WRITE_DAC alone. Windows grants this right to the owner of a key whatever its
    // access list says, so the second call of this lambda gets in although the first left everyone
    // with read access only.
    REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, kScratchPath, 0, WRITE_DAC, &dac) == ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                                 &descriptor, nullptr));
    CHECK(RegSetKeySecurity(dac, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS);
    // The conversion function allocates the descriptor, and the caller has to release it with
    // LocalFree.
    LocalFree(descriptor);
    RegCloseKey(dac);
  };
  // P protects the list from inherited entries, and its single entry grants key read (KR) to
  // everyone (WD). No entry is left that would allow a write.
  setAccess(L"D:P(A;;KR;;;WD)");
  // Windows checks access when a key is opened, not at each use, so the held handle keeps the
  // rights it was given before the list changed.
  CHECK(key.WriteString(L"Name", L"two"));
  CHECK(key.ReadString(L"Name", L"") == L"two");
  CHECK(key.GetValueType(L"Name") == static_cast<DWORD>(REG_SZ));
  CHECK(key.DeleteValue(L"Name"));
  CHECK(key.WriteString(L"Name", L"three"));
  key.Release();
  CHECK_FALSE(key.Held());
  CHECK(key.path() == kScratchPath);
  // Without the held handle the write has to open the key again and is refused. The read that
  // follows needs less access and still finds "three", which shows that nothing of "four" was
  // stored.
  CHECK_FALSE(key.WriteString(L"Name", L"four"));
  CHECK(key.ReadString(L"Name", L"") == L"three");

  // Open and Reset let go of a held key too.
  setAccess(L"D:(A;;KA;;;WD)");
  // Relies on the full access (KA) restored just before, as Hold opens the key with full access.
  // The delete at the end of the test needs it too.
  REQUIRE(key.Hold(kScratchPath, false));
  REQUIRE(key.Open(kScratchPath, false));
  CHECK_FALSE(key.Held());
  REQUIRE(key.Hold(kScratchPath, false));
  key.Reset();
  CHECK_FALSE(key.Held());
  CHECK(key.path().empty());
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
}

TEST_CASE("value operations on a missing key or value give the defaults and create nothing") {
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
  RegistryKey key;
  REQUIRE(key.Open(kScratchPath, true));
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);  // the remembered key is gone now

  CHECK(key.GetValueType(L"Name") == 0u);
  CHECK(key.ReadString(L"Name", L"fallback") == L"fallback");
  CHECK_FALSE(key.WriteString(L"Name", L"text"));  // opens, never creates
  CHECK_FALSE(key.DeleteValue(L"Name"));
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kScratchPath));

  // Second half of the test: the key is there again but empty, so now the value is what is
  // missing, and the results have to be the same.
  REQUIRE(CreateRegistryKey(HKEY_CURRENT_USER, kScratchPath));
  CHECK(key.GetValueType(L"Name") == 0u);
  CHECK(key.ReadString(L"Name", L"fallback") == L"fallback");
  CHECK(key.ReadString(L"Name", L"") == L"");
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratchPath);
}

TEST_CASE("ReadString gives REG_SZ and unexpanded REG_EXPAND_SZ text, the default for other types") {
  Scratch s;
  const DWORD dword = 7;
  // These bytes spell the text "1" with its terminator, so a read that ignored the type would give
  // "1" instead of the default.
  const BYTE binary[] = {'1', 0, 0, 0};
  // The literal adds a NUL of its own after the written one, which makes the double NUL that ends
  // a REG_MULTI_SZ.
  const wchar_t multi[] = L"one\0two\0";
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, kScratchPath, L"Sz", L"plain text"));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, kScratchPath,
                            L"Expand", L"%SystemRoot%\\x", REG_EXPAND_SZ));
  REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath,
                             L"Dword", REG_DWORD, &dword, sizeof dword));
  REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath,
                             L"Binary", REG_BINARY, binary, sizeof binary));
  REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath,
                             L"Multi", REG_MULTI_SZ, multi, sizeof multi));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, kScratchPath, L"Empty", L""));

  struct Case {
    const wchar_t *name;
    DWORD type;
    const wchar_t *text;
  };
  // An empty REG_SZ is a stored value and reads as empty text, not as the default. A missing value
  // has type 0.
  const Case cases[] = {
      {L"Sz", REG_SZ, L"plain text"},
      {L"Expand", REG_EXPAND_SZ, L"%SystemRoot%\\x"},
      {L"Dword", REG_DWORD, L"default"},
      {L"Binary", REG_BINARY, L"default"},
      {L"Multi", REG_MULTI_SZ, L"default"},
      {L"Empty", REG_SZ, L""},
      {L"Missing", 0, L"default"},
  };
  for (const Case &c : cases) {
    // Narrowed character by character so that the name prints as text in a failure message; this
    // suits only ASCII names.
    CAPTURE(std::string(c.name, c.name + wcslen(c.name)));
    CHECK(s.key.GetValueType(c.name) == c.type);
    CHECK(s.key.ReadString(c.name, L"default") == c.text);
  }
}

TEST_CASE("data that exceeds the read buffer reads as the default") {
  Scratch s;
  // 255 characters without a terminator fill the 510 bytes offered exactly.
  // (The system adds the terminator to the count when the character after
  // the data is NUL, so the data is followed by another character here.)
  const std::wstring chars = Repeat(256, L'f');
  REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath, L"Fits", REG_SZ, chars.data(), 510));
  DWORD type = 0;
  std::vector<BYTE> data;
  REQUIRE(ReadRegistryValue(HKEY_CURRENT_USER, kScratchPath, L"Fits", type, data));
  // Makes sure the system did not count a terminator in: with 512 bytes stored, this would no
  // longer be the exact fit.
  REQUIRE(data.size() == 510);
  CHECK(s.key.ReadString(L"Fits", L"default") == Repeat(255, L'f'));

  struct Case {
    DWORD bytes;
  };
  const std::wstring longer = Repeat(400, L'g');
  // 511 is the nearest miss: if the lone byte were dropped before the limit is applied, 255
  // characters would come back. At 800 bytes the whole string is used and its NUL follows, so the
  // stored count may be larger, but it is over the limit either way.
  const Case over[] = {{511}, {512}, {514}, {800}};
  for (const Case &c : over) {
    CAPTURE(c.bytes);
    REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath,
                               L"Over", REG_SZ, longer.data(), c.bytes));
    CHECK(s.key.ReadString(L"Over", L"default") == L"default");
  }
}

TEST_CASE("data with an odd byte count reads back as the text that was written") {
  Scratch s;
  // The system counts a terminator in when the character after the data is
  // NUL, so the stored bytes are checked too. The last character's high byte
  // is 1: seven bytes are "abc" and one byte of a terminator.
  const wchar_t lowNul[] = {L'a', L'b', L'c', 0x0100, 0};
  const wchar_t noNul[] = {L'a', L'b', L'c', L'd', L'e', 0};
  struct Case {
    const wchar_t *data;
    DWORD bytes;
    const wchar_t *text;
  };
  // Half a character is not a failed read: 5 bytes give two whole characters, and 1 byte gives
  // none, which reads as empty text and not as the default.
  const Case cases[] = {
      {lowNul, 7, L"abc"},  // one byte of the terminator missing
      {noNul, 7, L"abc"},   // no terminator, a lone byte of the fourth character
      {noNul, 5, L"ab"},
      {noNul, 1, L""},
  };
  for (const Case &c : cases) {
    CAPTURE(c.bytes);
    REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratchPath, L"Odd", REG_SZ, c.data, c.bytes));
    DWORD type = 0;
    std::vector<BYTE> data;
    REQUIRE(ReadRegistryValue(HKEY_CURRENT_USER, kScratchPath, L"Odd", type, data));
    // Proves that the odd count was stored as given; had a terminator been added, the read below
    // would not meet a lone byte.
    REQUIRE(data.size() == c.bytes);
    CHECK(s.key.ReadString(L"Odd", L"default") == c.text);
  }
}

TEST_CASE("WriteString stores up to 254 characters as REG_SZ with the terminator") {
  Scratch s;
  // An earlier value, so that the refused writes can be shown to leave it untouched.
  REQUIRE(s.key.WriteString(L"Value", L"old"));

  // The limit matches the read side: 254 characters and the terminator take 510 bytes, all that
  // ReadString accepts, while 255 would take 512 and read back as the default.
  CHECK_FALSE(s.key.WriteString(L"Value", Repeat(255).c_str()));
  CHECK_FALSE(s.key.WriteString(L"Value", Repeat(1000).c_str()));
  CHECK(s.key.ReadString(L"Value", L"default") == L"old");

  struct Case {
    size_t length;
  };
  // Every text WriteString accepts reads back unchanged, 127 to 254 characters included.
  const Case cases[] = {{0}, {1}, {126}, {127}, {128}, {200}, {253}, {254}};
  for (const Case &c : cases) {
    CAPTURE(c.length);
    const std::wstring text = Repeat(c.length, L'w');
    REQUIRE(s.key.WriteString(L"Value", text.c_str()));
    DWORD type = 0;
    std::vector<BYTE> data;
    REQUIRE(ReadRegistryValue(HKEY_CURRENT_USER, kScratchPath, L"Value", type, data));
    CHECK(type == REG_SZ);
    // The count includes the terminator: 2 bytes for the empty text, 510 for 254 characters.
    CHECK(data.size() == (c.length + 1) * 2);
    CHECK(data[data.size() - 1] == 0);
    CHECK(data[data.size() - 2] == 0);
    CHECK(s.key.ReadString(L"Value", L"default") == text);
  }
}

TEST_CASE("Open with an empty path gives true, empties the path and acts on the root key") {
  RegistryKey key;
  REQUIRE(key.Open(L"Software", false));
  // Opened after "Software" so that the emptied path is a visible change; the null pointer below
  // is treated in the same way.
  CHECK(key.Open(L"", false));
  CHECK(key.path().empty());
  REQUIRE(key.Open(L"Software", false));
  CHECK(key.Open(nullptr, true));
  CHECK(key.path().empty());

  // This value lands directly in HKEY_CURRENT_USER, outside the scratch key, hence the distinctive
  // name. DeleteValue below is both a check and the clean-up.
  const wchar_t name[] = L"VocaroCoreTestRootValue";
  REQUIRE(key.WriteString(name, L"at the root"));
  DWORD type = 0;
  std::vector<BYTE> data;
  // Reads at the root without the class under test, which shows that the value did not go into the
  // formerly opened "Software".
  REQUIRE(ReadRegistryValue(HKEY_CURRENT_USER, L"", name, type, data));
  CHECK(key.GetValueType(name) == static_cast<DWORD>(REG_SZ));
  CHECK(key.ReadString(name, L"default") == L"at the root");
  CHECK(key.DeleteValue(name));
  CHECK(key.GetValueType(name) == 0u);
}

TEST_CASE("DeleteValue is true only when the value was there") {
  Scratch s;
  REQUIRE(s.key.WriteString(L"Gone", L"x"));
  CHECK(s.key.DeleteValue(L"Gone"));
  CHECK_FALSE(s.key.DeleteValue(L"Gone"));
  CHECK(s.key.GetValueType(L"Gone") == 0u);
}

TEST_CASE("KeyExists needs full access, takes an optional root and leaves the path alone") {
  Scratch s;
  CHECK(s.key.KeyExists(kScratchPath));
  // The root given here applies to this call only, as the key's own root stays HKEY_CURRENT_USER.
  // Since KeyExists asks for full access, the check holds only in a process that has it on this
  // machine-wide key.
  CHECK(s.key.KeyExists(L"Software", HKEY_LOCAL_MACHINE));
  CHECK_FALSE(s.key.KeyExists(L"Software\\VocaroCoreTest\\Missing"));
  CHECK(s.key.path() == kScratchPath);

  // A key that everyone may only read. Wine ignores a descriptor given at
  // creation, so it is set on the key afterwards.
  const std::wstring locked = std::wstring(kScratchPath) + L"\\ReadOnly";
  REQUIRE(CreateRegistryKey(HKEY_CURRENT_USER, locked.c_str()));
  HKEY created = nullptr;
  REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, locked.c_str(), 0, WRITE_DAC, &created) ==
          ERROR_SUCCESS);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                               &descriptor, nullptr));
  REQUIRE(RegSetKeySecurity(created, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS);
  RegCloseKey(created);
  LocalFree(descriptor);

  // Shows that the key is there and readable, so the false results below come from the missing
  // write access and not from a missing key.
  HKEY readable = nullptr;
  REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, locked.c_str(), 0, KEY_READ, &readable) ==
          ERROR_SUCCESS);
  RegCloseKey(readable);
  CHECK_FALSE(s.key.KeyExists(locked.c_str()));
  CHECK_FALSE(s.key.KeyExists(locked.c_str(), HKEY_CURRENT_USER));
  CHECK(s.key.path() == kScratchPath);

  // Give the key full access again so that it can be removed.
  HKEY owner = nullptr;
  // Succeeds under the read-only list because the owner of a key keeps WRITE_DAC.
  REQUIRE(RegOpenKeyExW(HKEY_CURRENT_USER, locked.c_str(), 0, WRITE_DAC, &owner) == ERROR_SUCCESS);
  PSECURITY_DESCRIPTOR open = nullptr;
  REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;KA;;;WD)", SDDL_REVISION_1,
                                                               &open, nullptr));
  // Has to happen before the test ends, when the destructor of Scratch deletes the tree with this
  // key in it.
  CHECK(RegSetKeySecurity(owner, DACL_SECURITY_INFORMATION, open) == ERROR_SUCCESS);
  LocalFree(open);
  RegCloseKey(owner);
}

TEST_CASE("value operations work under the root that was set") {
  RegistryKey key;
  // Writing under this root takes rights on the machine-wide part of the registry, so the test
  // depends on the account it runs under.
  REQUIRE(key.SetRoot(HKEY_LOCAL_MACHINE));
  REQUIRE(key.Open(testsupport::kRunKeyPath, true));
  const wchar_t name[] = L"VocaroCoreTest";
  REQUIRE(key.WriteString(name, L"C:\\Program Files\\x.exe"));

  REQUIRE(RegistryKeyExists(HKEY_LOCAL_MACHINE, testsupport::kRunKeyPath));
  std::wstring text;
  DWORD type = 0;
  // Reads the value back through the test helper, so an error shared by WriteString and ReadString
  // would not go unnoticed.
  CHECK(testsupport::ReadRunValue(name, type, text));
  CHECK(type == static_cast<DWORD>(REG_SZ));
  CHECK(text == L"C:\\Program Files\\x.exe");
  CHECK(key.ReadString(name, L"") == L"C:\\Program Files\\x.exe");

  // This is not a scratch key, so only the value is removed and the key itself stays.
  CHECK(key.DeleteValue(name));
  CHECK(key.GetValueType(name) == 0u);
  // The root is HKEY_LOCAL_MACHINE at this point, so the check after it shows that Reset restores
  // the root as well as the path.
  key.Reset();
  CHECK(key.root() == HKEY_CURRENT_USER);
}
