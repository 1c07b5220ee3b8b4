// standin/device/VocaroDevice.cpp
// The device fixture for tests and the demo:
//   VocaroDevice attach | plug | unplug | log | clear | reject on|off | status | push
//                | fail-after N reject|vanish | refuse-open MS
// "push" sends a sample of the four control requests, as the programs would;
// "refuse-open" makes every open of the control device fail for MS
// milliseconds while the device stays there.
// Each command that cannot do its job says why on stderr and exits with 1.
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include <vector>
#include "StandinClient.h"

namespace {

int Done(const std::wstring &error) {
  if (error.empty()) return 0;
  fwprintf(stderr, L"VocaroDevice: %ls\n", error.c_str());
  return 1;
}

int PrintLog() {
  std::vector<StandinRequest> requests;
  unsigned total = 0;
  std::wstring error = standin::ReadLog(requests, &total);
  if (!error.empty()) return Done(error);
  wprintf(L"%u request(s) since the last clear\n", total);
  for (const StandinRequest &r : requests) wprintf(L"%ls\n", standin::Describe(r).c_str());
  return 0;
}

// Sends the sample push: equalizer, surround level, flags and activate.
int SamplePush() {
  HANDLE device = CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (device == INVALID_HANDLE_VALUE) return Done(L"the control device cannot be opened");
  double bands[10] = {7, 6, 5, 4, 3, 4, 5, 6, 7, 8};
  double level = 4.5;
  DWORD flags = 0xC;
  struct { DWORD code; void *data; DWORD size; } requests[] = {
      {STANDIN_IOCTL_SET_EQUALIZER, bands, sizeof bands},
      {STANDIN_IOCTL_SET_SURROUND, &level, sizeof level},
      {STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags},
      {STANDIN_IOCTL_ACTIVATE, nullptr, 0},
  };
  int failed = 0;
  for (auto &r : requests) {
    DWORD returned = 0;
    if (!DeviceIoControl(device, r.code, r.data, r.size, nullptr, 0, &returned, nullptr)) ++failed;
  }
  CloseHandle(device);
  return failed ? Done(L"the driver refused a request") : 0;
}

int Usage() {
  fwprintf(stderr, L"usage: VocaroDevice attach | plug | unplug | log | clear | reject on|off | status | push | fail-after N reject|vanish | refuse-open MS\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc < 2) return Usage();
  const wchar_t *command = argv[1];
  // attach registers the headsets only; plug also starts the driver.
  if (!wcscmp(command, L"attach")) return Done(standin::RegisterHeadsets());
  if (!wcscmp(command, L"plug")) return Done(standin::Plug());
  if (!wcscmp(command, L"unplug")) return Done(standin::Unplug());
  if (!wcscmp(command, L"log")) return PrintLog();
  if (!wcscmp(command, L"clear")) return Done(standin::ClearLog());
  if (!wcscmp(command, L"push")) return SamplePush();
  if (!wcscmp(command, L"status")) {
    bool present = standin::DevicePresent();
    wprintf(L"%ls\n", present ? L"present" : L"absent");
    return present ? 0 : 1;
  }
  if (!wcscmp(command, L"reject") && argc == 3) {
    if (!wcscmp(argv[2], L"on")) return Done(standin::SetReject(true));
    if (!wcscmp(argv[2], L"off")) return Done(standin::SetReject(false));
  }
  if (!wcscmp(command, L"fail-after") && argc == 4) {
    unsigned requests = static_cast<unsigned>(_wtoi(argv[2]));
    if (!wcscmp(argv[3], L"reject")) return Done(standin::FailAfter(requests, STANDIN_FAIL_REJECT));
    if (!wcscmp(argv[3], L"vanish")) return Done(standin::FailAfter(requests, STANDIN_FAIL_VANISH));
  }
  if (!wcscmp(command, L"refuse-open") && argc == 3) {
    standin::RefusedOpens refused;
    if (!refused.Error().empty()) return Done(refused.Error());
    Sleep(static_cast<DWORD>(_wtoi(argv[2])));
    return 0;
  }
  return Usage();
}
