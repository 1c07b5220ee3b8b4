// tests/panel/PanelStore.cpp
#include "PanelStore.h"

#include <windows.h>
#include "tests/support/RegistryValues.h"
#include "tests/support/UserStore.h"

namespace panel_test {

// ReadStore and ExpectedStore both return their entries in this order, so index i means the same
// value in either result.
const wchar_t *const kStoreNames[12] = {L"Enable", L"Surround", L"Baud0", L"Baud1",
                                        L"Baud2",  L"Baud3",    L"Baud4", L"Baud5",
                                        L"Baud6",  L"Baud7",    L"Baud8", L"Baud9"};

const wchar_t *const kOwnCurveNames[10] = {L"Custom0", L"Custom1", L"Custom2", L"Custom3",
                                           L"Custom4", L"Custom5", L"Custom6", L"Custom7",
                                           L"Custom8", L"Custom9"};

namespace {

// The position becomes the number in the name: stem "Baud" with {4, 7} gives "Baud0=4" and
// "Baud1=7". The count is not checked; an eleventh value would become "Baud10", a name
// ExpectedValues finds in neither table and skips.
std::vector<std::wstring> Numbered(const wchar_t *stem, const std::vector<int> &values) {
  std::vector<std::wstring> list;
  for (size_t i = 0; i < values.size(); ++i)
    list.push_back(stem + std::to_wstring(i) + L"=" + std::to_wstring(values[i]));
  return list;
}

template <size_t N>
Store ReadValues(const wchar_t *const (&names)[N]) {
  Store store;
  for (const wchar_t *name : names) {
    StoredValue value = {name, false, L""};
    testsupport::RegistryValue raw;
    if (testsupport::ReadRegistryValue(HKEY_CURRENT_USER, testsupport::kUserStorePath, name,
                                       raw.type, raw.bytes)) {
      // Set before the bytes are looked at, so a value that exists but is empty stays distinct
      // from a missing one.
      value.present = true;
      // Each pair of bytes is one UTF-16 unit, low byte first: 0x34 0x00 gives "4". An odd last
      // byte is ignored.
      for (size_t at = 0; at + 1 < raw.bytes.size(); at += 2)
        value.text += static_cast<wchar_t>(raw.bytes[at] | (raw.bytes[at + 1] << 8));
      while (!value.text.empty() && value.text.back() == 0) value.text.pop_back();
    }
    store.push_back(value);
  }
  return store;
}

template <size_t N>
Store ExpectedValues(const wchar_t *const (&names)[N], const std::vector<std::wstring> &assignments,
                     const std::vector<std::wstring> &changes) {
  Store store;
  for (const wchar_t *name : names) store.push_back({name, false, L""});
  // `changes` comes second so that it overrides `assignments`; within a list, too, the last entry
  // for a name wins. The loop takes pointers to avoid copying the vectors.
  for (const auto *list : {&assignments, &changes}) {
    for (const std::wstring &a : *list) {
      // Every entry needs an "=". Without one, npos + 1 wraps to 0 and the whole string would
      // serve as both name and text.
      size_t eq = a.find(L'=');
      std::wstring name = a.substr(0, eq);
      // A name outside the table matches nothing and is dropped, so one mixed list can serve both
      // ExpectedStore and ExpectedOwnCurve.
      for (StoredValue &v : store) {
        if (name == v.name) {
          v.present = true;
          v.text = a.substr(eq + 1);
        }
      }
    }
  }
  return store;
}

}  // namespace

std::vector<std::wstring> Bands(const std::vector<int> &values) { return Numbered(L"Baud", values); }

std::vector<std::wstring> OwnCurve(const std::vector<int> &values) {
  return Numbered(L"Custom", values);
}

// `a` is a copy, so the caller's list stays as it was.
std::vector<std::wstring> Join(std::vector<std::wstring> a, const std::vector<std::wstring> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void ResetStore(const std::vector<std::wstring> &assignments) {
  testsupport::DeleteStore();
  for (const std::wstring &a : assignments) {
    // Split at the first "=", as in ExpectedValues, so a text may itself contain one.
    const size_t eq = a.find(L'=');
    testsupport::StoreText(a.substr(0, eq).c_str(), a.substr(eq + 1));
  }
}

Store ReadStore() { return ReadValues(kStoreNames); }

Store ReadOwnCurve() { return ReadValues(kOwnCurveNames); }

std::wstring DescribeStore(const Store &store) {
  std::wstring text;
  for (const StoredValue &v : store) {
    if (!text.empty()) text += L" ";
    text += v.name;
    text += L"=";
    // A present but empty value prints as "Enable=", a missing one as "Enable=(none)".
    text += v.present ? v.text : std::wstring(L"(none)");
  }
  return text;
}

Store ExpectedStore(const std::vector<std::wstring> &assignments,
                    const std::vector<std::wstring> &changes) {
  return ExpectedValues(kStoreNames, assignments, changes);
}

Store ExpectedOwnCurve(const std::vector<std::wstring> &assignments,
                       const std::vector<std::wstring> &changes) {
  return ExpectedValues(kOwnCurveNames, assignments, changes);
}

}  // namespace panel_test
