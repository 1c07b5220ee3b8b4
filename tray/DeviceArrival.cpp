// tray/DeviceArrival.cpp
#include "tray/DeviceArrival.h"
#include <cstddef>
#include <cwctype>
#include "core/SupportedHeadsets.h"

const GUID kUsbDeviceInterface = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

const wchar_t *const kHeadsetVidPid[2] = {VOCARO_HEADSET_VID_PID_1, VOCARO_HEADSET_VID_PID_2};

namespace {

// True when `part` occurs in the first `length` characters of `text`,
// letters compared without case.
bool ContainsNoCase(const wchar_t *text, size_t length, const wchar_t *part) {
  const size_t partLength = wcslen(part);
  // Written as a sum because the lengths are unsigned: length - partLength would wrap to a huge
  // value for a short text. With length 5 and partLength 8, 0 + 8 <= 5 fails at once and the
  // answer is false.
  for (size_t at = 0; at + partLength <= length; ++at) {
    size_t same = 0;
    while (same < partLength && towupper(text[at + same]) == towupper(part[same])) ++same;
    if (same == partLength) return true;
  }
  return false;
}

}  // namespace

DeviceNotification RegisterUsbArrivals(HWND window) {
  DEV_BROADCAST_DEVICEINTERFACE_W filter = {};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  filter.dbcc_classguid = kUsbDeviceInterface;
  return DeviceNotification(
      RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE));
}

bool IsHeadsetArrival(WPARAM event, const DEV_BROADCAST_HDR *header) {
  if (event != DBT_DEVICEARRIVAL || header == nullptr) return false;
  // Other device types share only the header, so the cast below is valid only after this check.
  if (header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return false;
  const size_t nameOffset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
  // Keeps the subtraction below from wrapping. With the name at offset 28, a record of 48 bytes
  // leaves room for (48 - 28) / 2 = 10 characters, and one of 29 bytes for none.
  if (header->dbch_size <= nameOffset) return false;
  const auto *device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W *>(header);
  // The name ends at its NUL or at the end of the record, whichever comes first.
  const size_t room = (header->dbch_size - nameOffset) / sizeof(wchar_t);
  const size_t length = wcsnlen(device->dbcc_name, room);
  for (const wchar_t *vidPid : kHeadsetVidPid) {
    if (ContainsNoCase(device->dbcc_name, length, vidPid)) return true;
  }
  return false;
}
