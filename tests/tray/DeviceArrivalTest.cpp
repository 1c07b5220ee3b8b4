// tests/tray/DeviceArrivalTest.cpp
// Which device arrivals make the tray push at its next tick: a device
// interface arrival whose name holds a supported headset's vendor and
// product, in any case, read only within the record's size; nothing else.
#include <doctest/doctest.h>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>
#include "tray/DeviceArrival.h"

namespace {

// A DEV_BROADCAST_DEVICEINTERFACE_W record for `name`; `size` 0 gives its
// whole size, another value that size instead.
std::vector<BYTE> InterfaceRecord(const std::wstring &name, DWORD size = 0) {
  const size_t nameOffset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
  std::vector<BYTE> bytes(nameOffset + (name.size() + 1) * sizeof(wchar_t), 0);
  auto *record = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(bytes.data());
  record->dbcc_size = size != 0 ? size : static_cast<DWORD>(bytes.size());
  record->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  record->dbcc_classguid = kUsbDeviceInterface;
  memcpy(record->dbcc_name, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
  return bytes;
}

const DEV_BROADCAST_HDR *Header(const std::vector<BYTE> &bytes) {
  return reinterpret_cast<const DEV_BROADCAST_HDR *>(bytes.data());
}

const wchar_t kGuid[] = L"#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

}  // namespace

TEST_CASE("an arrival of a supported headset's USB device, in any case, and nothing else") {
  const std::wstring first = std::wstring(L"\\\\?\\USB#VID_5A17&PID_0B52#6&2C4E61F&0&0000") + kGuid;
  const std::wstring second =
      std::wstring(L"\\\\?\\usb#vid_5a17&pid_0b41&mi_00#6&3b7a0d2&0&0000") + kGuid;
  struct Case {
    const char *what;
    WPARAM event;
    std::vector<BYTE> record;
    bool headset;
  };
  const size_t nameOffset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
  const Case cases[] = {
      {"the first headset", DBT_DEVICEARRIVAL, InterfaceRecord(first), true},
      {"the second headset, in lower case", DBT_DEVICEARRIVAL, InterfaceRecord(second), true},
      {"another vendor's device", DBT_DEVICEARRIVAL,
       InterfaceRecord(std::wstring(L"\\\\?\\USB#VID_046D&PID_0A45#5&1B2E3F&0&2") + kGuid), false},
      {"the same vendor, another product", DBT_DEVICEARRIVAL,
       InterfaceRecord(std::wstring(L"\\\\?\\USB#VID_5A17&PID_0B53#1") + kGuid), false},
      {"the headset's removal", DBT_DEVICEREMOVECOMPLETE, InterfaceRecord(first), false},
      {"the name cut off by the record's size before its product",
       DBT_DEVICEARRIVAL, InterfaceRecord(first, static_cast<DWORD>(nameOffset + 20 * sizeof(wchar_t))), false},
      {"a record too small for any name", DBT_DEVICEARRIVAL,
       InterfaceRecord(first, static_cast<DWORD>(nameOffset)), false},
  };
  for (const Case &c : cases) {
    CAPTURE(c.what);
    CHECK(IsHeadsetArrival(c.event, Header(c.record)) == c.headset);
  }
  // Another kind of record (a volume) and none at all.
  std::vector<BYTE> volume = InterfaceRecord(first);
  reinterpret_cast<DEV_BROADCAST_HDR *>(volume.data())->dbch_devicetype = DBT_DEVTYP_VOLUME;
  CHECK_FALSE(IsHeadsetArrival(DBT_DEVICEARRIVAL, Header(volume)));
  CHECK_FALSE(IsHeadsetArrival(DBT_DEVICEARRIVAL, nullptr));
}
