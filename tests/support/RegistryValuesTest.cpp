// tests/support/RegistryValuesTest.cpp
// Registry values read whole whatever their size, and the Run key's readers
// and writer.
#include <doctest/doctest.h>
#include <windows.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>
#include "tests/support/PrintableText.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/RunKey.h"

using namespace testsupport;

namespace {

// Exercises the registry helpers in three steps: turning stored bytes into text, writing and
// reading values under a scratch key of the current user, and the Run key functions built on the
// same helpers. The second case builds its own key and deletes it at the end. The third writes to
// the machine's real Run key, so it needs write access there, and it touches a single value name
// that it deletes again.
const wchar_t kScratch[] = L"Software\\VocaroSupportTest";
const wchar_t kRunName[] = L"VocaroSupportTest";

// Takes ints so that characters and hex numbers can share one list; each is narrowed to a single
// byte.
std::vector<BYTE> Bytes(std::initializer_list<int> values) {
  std::vector<BYTE> bytes;
  for (int v : values) bytes.push_back(static_cast<BYTE>(v));
  return bytes;
}

}  // namespace

TEST_CASE("RegistryValue::Text stops at the first NUL or the end and drops a lone byte") {
  struct Case {
    std::vector<BYTE> bytes;
    const wchar_t *text;
  };
  // Each pair of bytes is one UTF-16 unit, low byte first, so 0x00, 0x4E reads as U+4E00. The
  // five-byte case gives "ab" because its last byte has no partner.
  const Case cases[] = {
      {Bytes({}), L""},
      {Bytes({'a'}), L""},
      {Bytes({'a', 0, 'b', 0}), L"ab"},
      {Bytes({'a', 0, 'b', 0, 'c'}), L"ab"},
      {Bytes({'a', 0, 0, 0, 'c', 0}), L"a"},
      {Bytes({0x00, 0x4E, 'x', 0}), L"\u4E00x"},
  };
  for (const Case &c : cases) {
    RegistryValue value;
    value.bytes = c.bytes;
    CAPTURE(Printable(c.text));
    CHECK(value.Text() == c.text);
  }
}

TEST_CASE("values of any size are read whole, alone and with the whole key") {
  // Values left by an interrupted run would upset the exact count of four below.
  DeleteRegistryTree(HKEY_CURRENT_USER, kScratch);
  const std::wstring large(5000, L'v');
  const DWORD number = 0x01020304;
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, kScratch, L"Large", large));
  REQUIRE(WriteRegistryText(HKEY_CURRENT_USER, kScratch, L"Expand", L"%TEMP%", REG_EXPAND_SZ));
  REQUIRE(WriteRegistryDword(HKEY_CURRENT_USER, kScratch, L"Number", number));
  REQUIRE(WriteRegistryValue(HKEY_CURRENT_USER, kScratch, L"Empty", REG_BINARY, nullptr, 0));
  CHECK(RegistryKeyExists(HKEY_CURRENT_USER, kScratch));

  DWORD type = 0;
  std::vector<BYTE> bytes;
  REQUIRE(ReadRegistryValue(HKEY_CURRENT_USER, kScratch, L"Large", type, bytes));
  CHECK(type == DWORD(REG_SZ));
  // The terminator is stored too: (5000 + 1) * 2 = 10002 bytes.
  CHECK(bytes.size() == (large.size() + 1) * sizeof(wchar_t));
  CHECK_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, kScratch, L"Missing", type, bytes));

  std::map<std::wstring, RegistryValue> values;
  REQUIRE(ReadRegistryValues(HKEY_CURRENT_USER, kScratch, values));
  // Checked before the lookups, because operator[] adds an empty entry for an absent name and
  // could hide a missing value.
  REQUIRE(values.size() == 4u);
  CHECK(values[L"Large"].Text() == large);
  CHECK(values[L"Expand"].type == DWORD(REG_EXPAND_SZ));
  CHECK(values[L"Expand"].Text() == L"%TEMP%");
  CHECK(values[L"Number"].type == DWORD(REG_DWORD));
  // 0x01020304 is stored low byte first.
  CHECK(values[L"Number"].bytes == Bytes({4, 3, 2, 1}));
  CHECK(values[L"Empty"].bytes.empty());

  CHECK(DeleteRegistryValue(HKEY_CURRENT_USER, kScratch, L"Large"));
  // Deleting a value that is already gone still succeeds as long as its key exists; once the key
  // is deleted, the same call must fail.
  CHECK(DeleteRegistryValue(HKEY_CURRENT_USER, kScratch, L"Large"));
  CHECK(DeleteRegistryTree(HKEY_CURRENT_USER, kScratch));
  CHECK_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kScratch));
  CHECK_FALSE(ReadRegistryValues(HKEY_CURRENT_USER, kScratch, values));
  // The map still held the earlier values, so this shows that a failed read clears it.
  CHECK(values.empty());
  CHECK_FALSE(DeleteRegistryValue(HKEY_CURRENT_USER, kScratch, L"Large"));
  CHECK(CreateRegistryKey(HKEY_CURRENT_USER, kScratch));
  CHECK(DeleteRegistryTree(HKEY_CURRENT_USER, kScratch));
}

TEST_CASE("the Run key's readers see a value as written; the text reader takes REG_SZ only") {
  // 1230 characters with the quotes, far beyond MAX_PATH, so a reader with a buffer of that size
  // would cut it short.
  const std::wstring entry = L"\"C:\\Program Files\\Vocaro\\" + std::wstring(1200, L'x') + L".exe\"";
  REQUIRE(SetRunValue(kRunName, entry.c_str()));
  std::wstring text;
  DWORD type = 0;
  CHECK(ReadRunText(kRunName, text));
  CHECK(text == entry);
  CHECK(ReadRunValue(kRunName, type, text));
  CHECK(type == DWORD(REG_SZ));
  std::map<std::wstring, RegistryValue> values;
  REQUIRE(ReadRunValues(values));
  // Looks for the one name and not a total, since the real key may hold other programs' entries.
  REQUIRE(values.count(kRunName) == 1u);
  CHECK(values[kRunName].Text() == entry);

  // Written past SetRunValue, which can store REG_SZ only, to replace the entry with one of
  // another type.
  REQUIRE(WriteRegistryText(HKEY_LOCAL_MACHINE, kRunKeyPath, kRunName, L"%x%", REG_EXPAND_SZ));
  text = L"kept";
  CHECK_FALSE(ReadRunText(kRunName, text));
  // A refused read must leave the caller's text alone.
  CHECK(text == L"kept");
  CHECK(ReadRunValue(kRunName, type, text));
  CHECK(type == DWORD(REG_EXPAND_SZ));
  CHECK(text == L"%x%");

  CHECK(SetRunValue(kRunName, nullptr));
  CHECK_FALSE(ReadRunValue(kRunName, type, text));
  // Deleting the value leaves the key in place, so reading the key still succeeds.
  REQUIRE(ReadRunValues(values));
  CHECK(values.count(kRunName) == 0u);
}
