// standin/device/StandinClient.h
// Test-side access to the stand-in effect driver: plug and unplug the device
// (start and stop the driver's service, register the supported headsets) and
// read back what the driver received. Used by the device fixture program and
// by the tests; nothing of the system links it.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "StandinProtocol.h"

namespace standin {

// The service that loads Vocaro.sys. The driver package installs the same name.
extern const wchar_t kServiceName[];

// The instance ids of the two supported headsets as the fixture registers them.
extern const wchar_t *const kHeadsetInstanceIds[2];

// How a plug tells the programs: Plug and Play announces the arrival of the
// headset's USB device to every top-level window (WM_DEVICECHANGE,
// DBT_DEVICEARRIVAL); the stand-in driver's start is no arrival of its own.
enum class Arrival { kAnnounced, kSilent };

// The name of headset `index`'s USB device interface, as an arrival names it.
std::wstring HeadsetInterfaceName(int index);
// Sends the arrival of a device interface of that name to every top-level
// window, as Plug and Play's broadcast does; a window that does not answer
// within a second is passed over.
void AnnounceArrival(const std::wstring &interfaceName);

// Each returns an empty text on success and says why otherwise.
std::wstring RegisterHeadsets();
// RegisterHeadsets, the first headset's arrival unless kSilent, then create
// the service if needed and start it, and wait for the control device.
std::wstring Plug(Arrival arrival = Arrival::kAnnounced);
std::wstring Unplug();   // stop the service; the control device goes away
std::wstring ClearLog();
std::wstring SetReject(bool on);
// After `requests` more control-channel requests, refuse every further one
// (STANDIN_FAIL_REJECT) or also make the device vanish (STANDIN_FAIL_VANISH;
// Unplug and Plug bring it back).
std::wstring FailAfter(unsigned requests, unsigned mode);
// While it lives, opening the control device fails (ERROR_FILE_NOT_FOUND)
// while the driver and its device stay loaded: its own handle asked the
// driver to take the device's name away, and closing it brings the name back.
class RefusedOpens {
 public:
  RefusedOpens();
  ~RefusedOpens() { End(); }
  RefusedOpens(const RefusedOpens &) = delete;
  RefusedOpens &operator=(const RefusedOpens &) = delete;
  // Empty while opens are refused; else why they are not.
  const std::wstring &Error() const { return error_; }
  // Closes the handle; the driver restores the name when the close reaches it.
  void End();

 private:
  HANDLE device_;
  std::wstring error_;
};

std::wstring ReadLog(std::vector<StandinRequest> &requests, unsigned *total = nullptr);
std::wstring ReadSettings(StandinSettings &settings);

// True while the control device can be opened.
bool DevicePresent();

// Name of a control code ("SetEqualizer", ...) and a readable form of one request.
std::wstring RequestName(unsigned code);
std::wstring Describe(const StandinRequest &request);

}  // namespace standin
