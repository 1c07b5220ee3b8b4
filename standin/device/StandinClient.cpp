// standin/device/StandinClient.cpp
#include "StandinClient.h"

#include <dbt.h>
#include <setupapi.h>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace standin {

// Registers two headset devices, loads and unloads the kernel driver behind them, and exchanges
// control requests with it. Plug registers the devices, creates the service if needed, starts it
// and waits until the control device opens; Unplug stops it and waits until the device is gone.
// The log, settings and failure calls each open the device for a single request through Control,
// so they need the driver loaded. Functions that act return an empty text on success and a message
// otherwise.
const wchar_t kServiceName[] = L"Vocaro";

// Each id needs a backslash before its last part, because RegisterHeadsets cuts it there to get
// the hardware id.
const wchar_t *const kHeadsetInstanceIds[2] = {
    L"USB\\VID_5A17&PID_0B52&MI_00\\6&2C4E61F&0&0000",
    L"USB\\VID_5A17&PID_0B41&MI_00\\6&3B7A0D2&0&0000",
};

namespace {

// {4d36e96c-e325-11ce-bfc1-08002be10318}, the MEDIA setup class.
const GUID kMediaClass = {0x4d36e96c, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

// Accepts both null and INVALID_HANDLE_VALUE as no handle, since Windows calls differ in which one
// they return on failure.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Handle() { if (valid()) CloseHandle(h_); }
  Handle(const Handle &) = delete;
  Handle &operator=(const Handle &) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
 private:
  HANDLE h_;
};

// Service handles need CloseServiceHandle instead of CloseHandle, and are null on failure.
class ServiceHandle {
 public:
  explicit ServiceHandle(SC_HANDLE h = nullptr) : h_(h) {}
  ~ServiceHandle() { if (h_) CloseServiceHandle(h_); }
  ServiceHandle(const ServiceHandle &) = delete;
  ServiceHandle &operator=(const ServiceHandle &) = delete;
  SC_HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
 private:
  SC_HANDLE h_;
};

// Destroying the set frees only the list in memory; devices registered through it stay.
class DeviceInfoSet {
 public:
  explicit DeviceInfoSet(HDEVINFO h) : h_(h) {}
  ~DeviceInfoSet() { if (h_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(h_); }
  DeviceInfoSet(const DeviceInfoSet &) = delete;
  DeviceInfoSet &operator=(const DeviceInfoSet &) = delete;
  HDEVINFO get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
 private:
  HDEVINFO h_;
};

// The default argument is evaluated at the call, so the error is read before this body runs and
// before the caller's handle owners close anything.
std::wstring Failure(const wchar_t *what, DWORD error = GetLastError()) {
  wchar_t text[160];
  _snwprintf(text, 159, L"%ls failed (error %lu)", what, error);
  // _snwprintf writes no terminator when the text fills its limit, so the last place is kept for
  // one.
  text[159] = 0;
  return text;
}

// Polls a condition every 20 ms until it holds or the deadline passes.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The condition comes first, so it is tested at least once.
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
}

// Opens the device for this one request and closes it on return, so no handle from here stays open
// when Unplug stops the driver.
std::wstring Control(DWORD code, const void *in, DWORD inSize, void *out, DWORD outSize) {
  Handle device(CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!device.valid()) return Failure(L"opening the control device");
  // The call requires this count when it is not overlapped, but it is not passed on. ReadLog and
  // ReadSettings therefore clear their structures first, and whatever a short answer leaves out
  // reads as zero.
  DWORD returned = 0;
  if (!DeviceIoControl(device.get(), code, const_cast<void *>(in), inSize, out, outSize,
                       &returned, nullptr))
    return Failure(L"the test request");
  return L"";
}

std::wstring DriverPath() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A path cut off to fit gives n equal to MAX_PATH, so that counts as failure too.
  if (n == 0 || n >= MAX_PATH) return L"";
  wchar_t *slash = wcsrchr(path, L'\\');
  if (!slash) return L"";
  slash[1] = 0;
  return std::wstring(path) + L"Vocaro.sys";
}

DWORD ServiceState(SC_HANDLE service) {
  SERVICE_STATUS status;
  // Service states start at 1, so 0 equals none of them and a failed query just keeps Unplug
  // waiting.
  if (!QueryServiceStatus(service, &status)) return 0;
  return status.dwCurrentState;
}

}  // namespace

bool DevicePresent() {
  Handle device(CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  return device.valid();
}

std::wstring RegisterHeadsets() {
  DeviceInfoSet set(SetupDiCreateDeviceInfoList(&kMediaClass, nullptr));
  if (!set.valid()) return Failure(L"SetupDiCreateDeviceInfoList");
  for (const wchar_t *instance : kHeadsetInstanceIds) {
    SP_DEVINFO_DATA device;
    device.cbSize = sizeof device;
    // A headset that is already registered is left as it is, so Plug can be repeated.
    if (SetupDiOpenDeviceInfoW(set.get(), instance, nullptr, 0, &device)) continue;
    if (!SetupDiCreateDeviceInfoW(set.get(), instance, &kMediaClass, L"USB audio headset",
                                  nullptr, 0, &device))
      return Failure(L"SetupDiCreateDeviceInfoW");
    // The hardware id is the instance id without its last part, as a multi-string.
    wchar_t ids[128] = {};
    const wchar_t *last = wcsrchr(instance, L'\\');
    size_t length = static_cast<size_t>(last - instance);
    wcsncpy(ids, instance, length);
    // A multi-string ends with two zeros, which the cleared buffer supplies. The first id has 27
    // characters before its last backslash, so 29 are written, or 58 bytes.
    DWORD bytes = static_cast<DWORD>((length + 2) * sizeof(wchar_t));
    if (!SetupDiSetDeviceRegistryPropertyW(set.get(), &device, SPDRP_HARDWAREID,
                                           reinterpret_cast<const BYTE *>(ids), bytes))
      return Failure(L"SetupDiSetDeviceRegistryPropertyW");
    // Until this call the new device would vanish with the set, so its hardware id is written
    // first.
    if (!SetupDiCallClassInstaller(DIF_REGISTERDEVICE, set.get(), &device))
      return Failure(L"SetupDiCallClassInstaller(DIF_REGISTERDEVICE)");
  }
  return L"";
}

std::wstring HeadsetInterfaceName(int index) {
  // "\\?\USB#VID_5A17&PID_0B52&MI_00#6&2C4E61F&0&0000#{a5dcbf10-...}": the
  // instance id with '#' for '\', then the USB device interface class.
  std::wstring name = L"\\\\?\\";
  for (const wchar_t *c = kHeadsetInstanceIds[index & 1]; *c != L'\0'; ++c)
    name += *c == L'\\' ? L'#' : *c;
  return name + L"#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
}

namespace {

struct Announcement {
  const DEV_BROADCAST_HDR *record;
};

BOOL CALLBACK AnnounceTo(HWND window, LPARAM context) {
  const Announcement &announcement = *reinterpret_cast<const Announcement *>(context);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL,
                      reinterpret_cast<LPARAM>(announcement.record), SMTO_ABORTIFHUNG | SMTO_NORMAL,
                      1000, &answer);
  return TRUE;
}

}  // namespace

void AnnounceArrival(const std::wstring &interfaceName) {
  const size_t nameOffset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
  std::vector<BYTE> bytes(nameOffset + (interfaceName.size() + 1) * sizeof(wchar_t), 0);
  auto *record = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W *>(bytes.data());
  record->dbcc_size = static_cast<DWORD>(bytes.size());
  record->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  // GUID_DEVINTERFACE_USB_DEVICE.
  record->dbcc_classguid = {0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
  memcpy(record->dbcc_name, interfaceName.c_str(), (interfaceName.size() + 1) * sizeof(wchar_t));
  Announcement announcement = {reinterpret_cast<const DEV_BROADCAST_HDR *>(record)};
  EnumWindows(AnnounceTo, reinterpret_cast<LPARAM>(&announcement));
}

std::wstring Plug(Arrival arrival) {
  std::wstring error = RegisterHeadsets();
  if (!error.empty()) return error;
  ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return Failure(L"OpenSCManagerW");
  ServiceHandle service(OpenServiceW(manager.get(), kServiceName, SERVICE_ALL_ACCESS));
  if (!service) {
    std::wstring path = DriverPath();
    if (path.empty()) return L"no folder for Vocaro.sys";
    SC_HANDLE created = CreateServiceW(manager.get(), kServiceName, kServiceName,
                                       SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER,
                                       SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                       path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!created) return Failure(L"CreateServiceW");
    CloseServiceHandle(created);
  }
  ServiceHandle opened(OpenServiceW(manager.get(), kServiceName, SERVICE_ALL_ACCESS));
  if (!opened) return Failure(L"OpenServiceW");
  // The headset's USB device is announced when it is enumerated, before its
  // function driver loads and makes the control device.
  if (arrival == Arrival::kAnnounced) AnnounceArrival(HeadsetInterfaceName(0));
  if (!StartServiceW(opened.get(), 0, nullptr)) {
    if (GetLastError() != ERROR_SERVICE_ALREADY_RUNNING) return Failure(L"StartServiceW");
    // Running but vanished (a fail-after test): load the driver again.
    if (!DevicePresent()) {
      error = Unplug();
      if (!error.empty()) return error;
      if (!StartServiceW(opened.get(), 0, nullptr)) return Failure(L"StartServiceW");
    }
  }
  if (!WaitFor([] { return DevicePresent(); }, 10000))
    return L"the control device did not appear within 10 s";
  return L"";
}

std::wstring Unplug() {
  ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return Failure(L"OpenSCManagerW");
  ServiceHandle service(OpenServiceW(manager.get(), kServiceName, SERVICE_ALL_ACCESS));
  if (!service) return Failure(L"OpenServiceW");
  SERVICE_STATUS status;
  // A service that is not running counts as stopped, so Unplug can be repeated.
  if (!ControlService(service.get(), SERVICE_CONTROL_STOP, &status) &&
      GetLastError() != ERROR_SERVICE_NOT_ACTIVE)
    return Failure(L"ControlService(SERVICE_CONTROL_STOP)");
  // The condition uses the plain handle, since the owner cannot be copied; the owner outlives the
  // wait.
  SC_HANDLE raw = service.get();
  // Both must hold: a restart needs the service stopped, and Plug's wait would be met at once by a
  // device still left from before.
  if (!WaitFor([raw] { return ServiceState(raw) == SERVICE_STOPPED && !DevicePresent(); }, 10000))
    return L"the control device did not go away within 10 s";
  return L"";
}

std::wstring ClearLog() { return Control(STANDIN_IOCTL_CLEAR_LOG, nullptr, 0, nullptr, 0); }

std::wstring SetReject(bool on) {
  // Sent as four bytes, 1 or 0, because the driver receives the raw memory and its size.
  DWORD value = on ? 1 : 0;
  return Control(STANDIN_IOCTL_SET_REJECT, &value, sizeof value, nullptr, 0);
}

std::wstring FailAfter(unsigned requests, unsigned mode) {
  StandinFailAfter value = {requests, mode};
  return Control(STANDIN_IOCTL_FAIL_AFTER, &value, sizeof value, nullptr, 0);
}

RefusedOpens::RefusedOpens()
    : device_(CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (device_ == INVALID_HANDLE_VALUE) {
    error_ = Failure(L"opening the control device");
    return;
  }
  DWORD returned = 0;
  if (!DeviceIoControl(device_, STANDIN_IOCTL_HIDE_NAME, nullptr, 0, nullptr, 0, &returned,
                       nullptr)) {
    error_ = Failure(L"the test request");
    End();
  }
}

void RefusedOpens::End() {
  if (device_ != INVALID_HANDLE_VALUE) CloseHandle(device_);
  device_ = INVALID_HANDLE_VALUE;
  if (error_.empty()) error_ = L"opens are no longer refused";
}

std::wstring ReadLog(std::vector<StandinRequest> &requests, unsigned *total) {
  // Being static, it is shared by all calls, so only one thread at a time may read the log.
  static StandinLog log;  // too large for the stack of a small program
  std::memset(&log, 0, sizeof log);
  std::wstring error = Control(STANDIN_IOCTL_READ_LOG, nullptr, 0, &log, sizeof log);
  if (!error.empty()) return error;
  // Reached only on success, so a failed read leaves the caller's earlier requests untouched.
  requests.assign(log.records, log.records + log.count);
  if (total) *total = log.total;
  return L"";
}

std::wstring ReadSettings(StandinSettings &settings) {
  std::memset(&settings, 0, sizeof settings);
  return Control(STANDIN_IOCTL_READ_SETTINGS, nullptr, 0, &settings, sizeof settings);
}

std::wstring RequestName(unsigned code) {
  switch (code) {
    case STANDIN_IOCTL_ACTIVATE: return L"Activate";
    case STANDIN_IOCTL_SET_EQUALIZER: return L"SetEqualizer";
    case STANDIN_IOCTL_SET_EFFECTS: return L"SetEffects";
    case STANDIN_IOCTL_SET_SURROUND: return L"SetSurroundLevel";
  }
  wchar_t text[32];
  // Any other code is shown in hex with at least six digits: 42 gives 0x00002A.
  _snwprintf(text, 31, L"0x%06X", code);
  text[31] = 0;
  return text;
}

std::wstring Describe(const StandinRequest &request) {
  std::wstring text = RequestName(request.code);
  wchar_t part[64];
  _snwprintf(part, 63, L" (%u bytes)", request.size);
  part[63] = 0;
  text += part;
  // 80 bytes are ten doubles of 8 bytes. With any other size the values are left out and only the
  // name and byte count are shown, so no bytes beyond the request are read as values.
  if (request.code == STANDIN_IOCTL_SET_EQUALIZER && request.size == 80) {
    double values[10];
    std::memcpy(values, request.data, sizeof values);
    for (double v : values) {
      _snwprintf(part, 63, L" %g", v);
      part[63] = 0;
      text += part;
    }
  } else if (request.code == STANDIN_IOCTL_SET_SURROUND && request.size == 8) {
    double level;
    std::memcpy(&level, request.data, sizeof level);
    _snwprintf(part, 63, L" %g", level);
    part[63] = 0;
    text += part;
  } else if (request.code == STANDIN_IOCTL_SET_EFFECTS && request.size == 4) {
    unsigned flags;
    // Copied into a variable of the right type instead of read through a cast pointer, which also
    // avoids any demand on alignment. Flags of 5 add " flags 0x5".
    std::memcpy(&flags, request.data, sizeof flags);
    _snwprintf(part, 63, L" flags 0x%X", flags);
    part[63] = 0;
    text += part;
  }
  if (!request.accepted) text += L" refused";
  return text;
}

}  // namespace standin
