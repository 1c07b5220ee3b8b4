// tests/faults/PanelHostileStore.cpp
#include "PanelHostileStore.h"

#include <climits>
#include <cstring>
#include "tests/support/RegistryValues.h"
#include "tests/support/UserStore.h"

namespace faults {

using panel_test::kStoreNames;

namespace {

// The bytes of a wide text, with its terminator unless `terminated` is false.
std::vector<unsigned char> Bytes(const std::wstring &text, bool terminated = true) {
  std::vector<unsigned char> bytes((text.size() + (terminated ? 1 : 0)) * sizeof(wchar_t), 0);
  if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size() * sizeof(wchar_t));
  return bytes;
}

// A text of `length` characters: `lead` and then letters, so that it parses
// as `lead` when it is read at all.
std::wstring LongText(wchar_t lead, size_t length) {
  std::wstring text(length, L'x');
  text[0] = lead;
  return text;
}

std::vector<unsigned char> Dword(uint32_t value) {
  std::vector<unsigned char> bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

std::vector<unsigned char> Truncated(std::vector<unsigned char> bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

void WriteRaw(const wchar_t *name, DWORD type, const std::vector<unsigned char> &data) {
  testsupport::WriteRegistryValue(HKEY_CURRENT_USER, testsupport::kUserStorePath, name, type,
                                  data.empty() ? nullptr : data.data(), DWORD(data.size()));
}

int32_t DefaultOf(const std::wstring &name) { return name.compare(0, 4, L"Baud") == 0 ? 4 : 0; }

int32_t Read(const HostileCase &c, const std::wstring &name, int32_t ordinary) {
  for (const auto &v : c.values)
    if (v.first == name) return v.second->readsDefault ? DefaultOf(name) : v.second->number;
  return ordinary;
}

}  // namespace

const int32_t kOrdinaryBands[10] = {2, 3, 4, 5, 6, 6, 5, 4, 3, 2};

// The store reads REG_SZ and REG_EXPAND_SZ data of up to 254 characters and
// a terminator (510 bytes), up to the first NUL or the end of the data, a
// lone last byte dropped; it parses the text as _wtoi does, saturating beyond
// 32 bits; anything else reads as the default.
const std::vector<HostileKind> &HostileKinds() {
  static const std::vector<HostileKind> kinds = {
      {"a text of 254 characters", REG_SZ, Bytes(LongText(L'3', 254)), false, 3},
      {"a text of 255 characters", REG_SZ, Bytes(LongText(L'5', 255)), true, 0},
      {"a text of 1000 characters", REG_SZ, Bytes(LongText(L'6', 1000)), true, 0},
      {"an empty text", REG_SZ, Bytes(L""), false, 0},
      {"no data at all", REG_SZ, {}, false, 0},
      {"binary data", REG_BINARY, {'1', 0, '2', 0, 0xFF, 0xFE}, true, 0},
      {"REG_MULTI_SZ", REG_MULTI_SZ, Bytes(std::wstring(L"1\0" L"2\0", 4)), true, 0},
      {"REG_DWORD 1", REG_DWORD, Dword(1), true, 0},
      {"an odd byte count", REG_SZ, Truncated(Bytes(L"7"), 1), false, 7},
      {"a single byte", REG_SZ, {'9'}, false, 0},
      {"no terminator", REG_SZ, Bytes(L"8", false), false, 8},
      {"-2147483648", REG_SZ, Bytes(L"-2147483648"), false, INT_MIN},
      {"2147483647", REG_SZ, Bytes(L"2147483647"), false, INT_MAX},
      {"99999999999", REG_SZ, Bytes(L"99999999999"), false, INT_MAX},
      {"-99999999999", REG_SZ, Bytes(L"-99999999999"), false, INT_MIN},
      {"1000", REG_SZ, Bytes(L"1000"), false, 1000},
      {"-1000", REG_SZ, Bytes(L"-1000"), false, -1000},
      {"REG_EXPAND_SZ 11", REG_EXPAND_SZ, Bytes(L"11"), false, 11},
  };
  return kinds;
}

std::vector<HostileCase> HostileCases(bool eachBandAlone) {
  const std::vector<HostileKind> &kinds = HostileKinds();
  std::vector<HostileCase> cases;
  for (const wchar_t *name : {L"Enable", L"Surround"})
    for (const HostileKind &k : kinds) {
      HostileCase c;
      c.name = std::string(name == std::wstring(L"Enable") ? "Enable" : "Surround") + ": " + k.name;
      c.values.push_back({name, &k});
      cases.push_back(c);
    }
  if (eachBandAlone) {
    for (int band = 0; band < 10; ++band)
      for (const HostileKind &k : kinds) {
        HostileCase c;
        c.name = "Baud" + std::to_string(band) + ": " + k.name;
        c.values.push_back({kStoreNames[2 + band], &k});
        cases.push_back(c);
      }
  } else {
    // Every band value gets every kind once, the ten bands ten different kinds.
    for (size_t first = 0; first < kinds.size(); ++first) {
      HostileCase c;
      c.name = "the ten band values, Baud0: " + std::string(kinds[first].name) + " and on";
      for (int band = 0; band < 10; ++band)
        c.values.push_back({kStoreNames[2 + band], &kinds[(first + band) % kinds.size()]});
      cases.push_back(c);
    }
  }
  return cases;
}

void WriteCase(const HostileCase &c) {
  testsupport::DeleteStore();
  WriteRaw(L"Enable", REG_SZ, Bytes(L"1"));
  WriteRaw(L"Surround", REG_SZ, Bytes(L"1"));
  for (int band = 0; band < 10; ++band)
    WriteRaw(kStoreNames[2 + band], REG_SZ, Bytes(std::to_wstring(kOrdinaryBands[band])));
  for (const auto &v : c.values) WriteRaw(v.first.c_str(), v.second->type, v.second->data);
}

ParsedState ParsedFor(const HostileCase &c) {
  ParsedState state;
  state.enable = Read(c, L"Enable", 1);
  state.surround = Read(c, L"Surround", 1);
  for (int band = 0; band < 10; ++band)
    state.bands[band] = Read(c, kStoreNames[2 + band], kOrdinaryBands[band]);
  return state;
}

std::vector<testsupport::DriverRequest> PushFor(const ParsedState &state) {
  std::vector<testsupport::DriverRequest> push;
  const bool boost = state.enable == 1;
  const bool surround = state.surround != 0;
  if (boost)
    push.push_back(testsupport::SetEqualizer(std::vector<int>(state.bands, state.bands + 10)));
  if (surround) push.push_back(testsupport::SetSurroundLevel());
  push.push_back(testsupport::SetEffects((boost ? 0x4u : 0u) | (surround ? 0x8u : 0u)));
  push.push_back(testsupport::Activate());
  return push;
}

panel_test::Store StoreAfterApply(const HostileCase &, const ParsedState &state) {
  // The apply writes both switches, and the band values while Boost Volume is
  // on; a case with a hostile band value has it on, so what stays is ordinary.
  panel_test::Store store;
  const bool boost = state.enable == 1;
  store.push_back({kStoreNames[0], true, boost ? L"1" : L"0"});
  store.push_back({kStoreNames[1], true, state.surround != 0 ? L"1" : L"0"});
  for (int band = 0; band < 10; ++band)
    store.push_back({kStoreNames[2 + band], true,
                     std::to_wstring(boost ? state.bands[band] : kOrdinaryBands[band])});
  return store;
}

std::vector<int> GraphShown(const ParsedState &state) {
  std::vector<int> levels;
  for (int32_t value : state.bands) {
    // The control panel's level is the value less 4 in 32 bits.
    const int32_t level = int32_t(uint32_t(value) - 4u);
    levels.push_back(level > 6 ? 6 : level < -6 ? -6 : level);
  }
  return levels;
}

}  // namespace faults
