// tests/panel/PanelStore.h
// The control panel's twelve values of the per-user store as texts, and the
// ten of the user's own curve, set up from "name=text" assignments and read
// back whole for comparisons.
#pragma once
#include <string>
#include <vector>

namespace panel_test {

struct StoredValue {
  const wchar_t *name;
  bool present;  // false for a missing value
  std::wstring text;
};
using Store = std::vector<StoredValue>;
extern const wchar_t *const kStoreNames[12];  // Enable, Surround, Baud0..Baud9
extern const wchar_t *const kOwnCurveNames[10];  // Custom0..Custom9

// "Baud0=v0" to "Baud9=v9": the band values as assignments.
std::vector<std::wstring> Bands(const std::vector<int> &values);
// "Custom0=v0" to "Custom9=v9": the own curve's values as assignments.
std::vector<std::wstring> OwnCurve(const std::vector<int> &values);
// The assignments of `a`, then those of `b`.
std::vector<std::wstring> Join(std::vector<std::wstring> a, const std::vector<std::wstring> &b);

// Deletes the key, then writes the given name=text pairs ("Enable=1") as
// REG_SZ values; with none the key stays deleted.
void ResetStore(const std::vector<std::wstring> &assignments);
// The twelve values in their order: each value's characters whatever its
// type, trailing NULs dropped.
Store ReadStore();
// The own curve's ten values in their order, read the same way.
Store ReadOwnCurve();
// "Enable=1 Surround=(none) Baud0=4 ..." for messages.
std::wstring DescribeStore(const Store &store);
// The store as ResetStore(assignments) leaves it, with `changes` applied.
Store ExpectedStore(const std::vector<std::wstring> &assignments,
                    const std::vector<std::wstring> &changes);
// The own curve as ResetStore(assignments) leaves it, with `changes` applied.
Store ExpectedOwnCurve(const std::vector<std::wstring> &assignments,
                       const std::vector<std::wstring> &changes);

}  // namespace panel_test
