// standin/driver/StandinProtocol.h
// The stand-in effect driver's own test requests, beside the four requests of
// the control channel. Shared by the driver, the device fixture and the tests.
#pragma once

#define STANDIN_DEVICE_PATH L"\\\\.\\VocaroCIDO"

// The control channel's requests, as the driver answers them.
#define STANDIN_IOCTL_ACTIVATE        0x222480u
#define STANDIN_IOCTL_SET_EQUALIZER   0x222488u
#define STANDIN_IOCTL_SET_EFFECTS     0x22248Cu
#define STANDIN_IOCTL_SET_SURROUND    0x222490u

// Test requests: device type 0x22, any access, buffered, functions 0x980-0x985.
#define STANDIN_CTL(fn) ((0x22u << 16) | ((fn) << 2))
#define STANDIN_IOCTL_READ_LOG        STANDIN_CTL(0x980u)  // out: StandinLog
#define STANDIN_IOCTL_CLEAR_LOG       STANDIN_CTL(0x981u)  // no buffers
#define STANDIN_IOCTL_READ_SETTINGS   STANDIN_CTL(0x982u)  // out: StandinSettings
#define STANDIN_IOCTL_SET_REJECT      STANDIN_CTL(0x983u)  // in: 4 bytes, nonzero = refuse the four requests
#define STANDIN_IOCTL_FAIL_AFTER      STANDIN_CTL(0x984u)  // in: StandinFailAfter
#define STANDIN_IOCTL_HIDE_NAME       STANDIN_CTL(0x985u)  // no buffers; opens by name fail until the asking handle closes

// What the driver does once a StandinFailAfter count has run out.
#define STANDIN_FAIL_REJECT 1u   // refuse every further request (reject mode on)
#define STANDIN_FAIL_VANISH 2u   // refuse them and remove \DosDevices\VocaroCIDO, as if unplugged

#define STANDIN_MAX_INPUT   80u
#define STANDIN_LOG_CAPACITY 512u

#pragma pack(push, 4)
typedef struct StandinRequest {
  unsigned int code;                        // control code received
  unsigned int size;                        // input bytes received
  unsigned int accepted;                    // 1 when the driver took it, 0 when refused
  unsigned char data[STANDIN_MAX_INPUT];    // the first bytes of the input
} StandinRequest;

typedef struct StandinLog {
  unsigned int total;                       // requests since the last clear
  unsigned int count;                       // records below: the last ones, oldest first
  StandinRequest records[STANDIN_LOG_CAPACITY];
} StandinLog;

typedef struct StandinSettings {
  double bands[10];                         // last equalizer values
  double surroundLevel;                     // last surround level
  unsigned int flags;                       // last effect flags
  unsigned int activations;                 // accepted Activate requests since load
  unsigned int reject;                      // 1 while the four requests are refused
  unsigned int opens;                       // handles open now
  unsigned int openings;                    // opens since load, the asking one included
} StandinSettings;

typedef struct StandinFailAfter {
  unsigned int requests;                    // control-channel requests still accepted
  unsigned int mode;                        // STANDIN_FAIL_REJECT or STANDIN_FAIL_VANISH
} StandinFailAfter;
#pragma pack(pop)
