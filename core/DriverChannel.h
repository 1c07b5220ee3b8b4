// core/DriverChannel.h
// The path to the effect driver: the control device "\\.\VocaroCIDO" and its
// four buffered device I/O control requests. Opened for one push and closed.
#pragma once
#include <windows.h>
#include <cstdint>
#include "core/EffectPayload.h"
#include "core/KernelHandle.h"

enum : int32_t {
  CHANNEL_OK = 0,
  CHANNEL_OPEN_FAILED = -1,
  CHANNEL_NOT_OPEN = -2,
  CHANNEL_REQUEST_FAILED = -9999,
};

extern const wchar_t ControlDevicePath[];  // L"\\\\.\\VocaroCIDO"

// Device type 0x22 (FILE_DEVICE_UNKNOWN), FILE_ANY_ACCESS, METHOD_BUFFERED.
constexpr DWORD ChannelControlCode(DWORD function) { return (0x22u << 16) | (function << 2); }
constexpr DWORD IOCTL_VOCARO_ACTIVATE = ChannelControlCode(0x920);        // 0x222480
constexpr DWORD IOCTL_VOCARO_SET_EQUALIZER = ChannelControlCode(0x922);   // 0x222488
constexpr DWORD IOCTL_VOCARO_SET_EFFECTS = ChannelControlCode(0x923);     // 0x22248C
constexpr DWORD IOCTL_VOCARO_SET_SURROUND = ChannelControlCode(0x924);    // 0x222490

class DriverChannel {
 public:
  DriverChannel();  // closed; does not open the device
  virtual ~DriverChannel();
  DriverChannel(const DriverChannel &) = delete;
  DriverChannel &operator=(const DriverChannel &) = delete;

  // Closes an open handle first; CHANNEL_OK or CHANNEL_OPEN_FAILED.
  int32_t Open();
  // Always CHANNEL_OK.
  int32_t Close();
  bool IsOpen() const { return handle_.Valid(); }

  // Each gives CHANNEL_NOT_OPEN without any call on a closed channel, else
  // CHANNEL_OK or CHANNEL_REQUEST_FAILED; a failed request leaves it open.
  int32_t SetEqualizer(const void *data, DWORD size);
  int32_t SetEffects(const EffectFlags *flags);
  int32_t SetSurroundLevel(const double *level);
  int32_t Activate();

 private:
  int32_t Send(DWORD code, const void *input, DWORD size);

  KernelHandle handle_;  // none when closed: null, never INVALID_HANDLE_VALUE
};
