// tests/faults/PanelHostileStore.h
// Hostile data in the per-user store, HKCU\Software\Vocaro: each kind of data
// as it is written into a value, what the store reads from it, and the cases
// that put it into "Enable", "Surround" and the ten band values in turn over
// an ordinary stored state.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>
#include "tests/panel/PanelStore.h"
#include "tests/support/DriverRequests.h"

namespace faults {

// One kind of hostile data: raw registry data of a type, and the number the
// store reads from it (`readsDefault` when it reads the value's default).
struct HostileKind {
  const char *name;
  DWORD type;
  std::vector<unsigned char> data;
  bool readsDefault;
  int32_t number;
};
const std::vector<HostileKind> &HostileKinds();

// The state every case starts from, before one or more values are replaced:
// Boost Volume and Virtual 3D on, band values 2 to 6.
extern const int32_t kOrdinaryBands[10];

// One case: which values get which kind of data.
struct HostileCase {
  std::string name;
  std::vector<std::pair<std::wstring, const HostileKind *>> values;
};
// "Enable" and "Surround" alone with each kind; the band values with each
// kind, all ten at once with the kinds rotated among them (or, with
// `eachBandAlone`, one band value at a time).
std::vector<HostileCase> HostileCases(bool eachBandAlone);

// Writes the ordinary state with the case's values over it.
void WriteCase(const HostileCase &c);

// What the store reads for the case: the two switches and the ten band values.
struct ParsedState {
  int32_t enable;
  int32_t surround;
  int32_t bands[10];
};
ParsedState ParsedFor(const HostileCase &c);

// The push of that state (what the tray sends, and the control panel on a
// click that changes nothing) and the store after the control panel's apply.
std::vector<testsupport::DriverRequest> PushFor(const ParsedState &state);
panel_test::Store StoreAfterApply(const HostileCase &c, const ParsedState &state);

// The levels the band graph shows for the state: the band value less 4, in
// 32 bits, drawn at the nearest end of the scale beyond -6..+6.
std::vector<int> GraphShown(const ParsedState &state);

}  // namespace faults
