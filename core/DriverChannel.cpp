// core/DriverChannel.cpp
#include "core/DriverChannel.h"

// The request sizes the driver expects.
static_assert(sizeof(EffectFlags) == 4, "SetEffects sends 4 bytes");
static_assert(sizeof(double) == 8, "SetSurroundLevel sends 8 bytes");

const wchar_t ControlDevicePath[] = L"\\\\.\\VocaroCIDO";

DriverChannel::DriverChannel() = default;

DriverChannel::~DriverChannel() { Close(); }

int32_t DriverChannel::Open() {
  // Share mode 0 below asks for exclusive access, so a handle still held here could make the new
  // open fail.
  Close();
  // A failed open gives INVALID_HANDLE_VALUE, which the owner holds as none.
  handle_.Reset(CreateFileW(ControlDevicePath, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return handle_.Valid() ? CHANNEL_OK : CHANNEL_OPEN_FAILED;
}

int32_t DriverChannel::Close() {
  handle_.Reset();
  return CHANNEL_OK;
}

// The size goes on as given; an EqualizerPayload is 80 bytes.
int32_t DriverChannel::SetEqualizer(const void *data, DWORD size) {
  return Send(IOCTL_VOCARO_SET_EQUALIZER, data, size);
}

int32_t DriverChannel::SetEffects(const EffectFlags *flags) {
  return Send(IOCTL_VOCARO_SET_EFFECTS, flags, sizeof(EffectFlags));
}

int32_t DriverChannel::SetSurroundLevel(const double *level) {
  return Send(IOCTL_VOCARO_SET_SURROUND, level, sizeof(double));
}

int32_t DriverChannel::Activate() { return Send(IOCTL_VOCARO_ACTIVATE, nullptr, 0); }

// The one way to the driver for all four requests. The handle is opened without overlapped I/O, so
// the call returns only once the request is completed. Dropping const is harmless, since the codes
// are METHOD_BUFFERED and the driver works on a system copy of the input.
int32_t DriverChannel::Send(DWORD code, const void *input, DWORD size) {
  if (!handle_.Valid()) return CHANNEL_NOT_OPEN;
  DWORD returned = 0;  // no output buffer; the count is not looked at
  // The byte count pointer may not be null when no OVERLAPPED is passed.
  if (!DeviceIoControl(handle_.Get(), code, const_cast<void *>(input), size, nullptr, 0, &returned,
                       nullptr))
    return CHANNEL_REQUEST_FAILED;
  return CHANNEL_OK;
}
