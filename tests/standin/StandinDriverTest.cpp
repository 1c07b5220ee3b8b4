// The stand-in effect driver behind the real control device: what a program
// sends is what the driver records, wrong sizes and unknown codes are refused,
// and plugging and unplugging work any number of times.
#include <doctest/doctest.h>
#include <windows.h>
#include <setupapi.h>
#include <cstring>
#include <vector>
#include "StandinClient.h"
#include "tests/support/Poll.h"

namespace {

// CreateFileW reports a failed open as INVALID_HANDLE_VALUE, not null, so that is the value the
// destructor tests before closing. The constructor doesn't fail the test itself: some cases expect
// the open to fail, so each test checks `handle` before it sends.
struct Device {
  HANDLE handle;
  Device() {
    handle = CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~Device() { if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle); }
  // The handle was opened without FILE_FLAG_OVERLAPPED, so the call returns only when the request
  // has been answered, and `returned` must be passed although no output is expected. The cast is
  // there because DeviceIoControl takes its input as a non-const pointer.
  bool Send(DWORD code, const void *data, DWORD size) {
    DWORD returned = 0;
    return DeviceIoControl(handle, code, const_cast<void *>(data), size, nullptr, 0, &returned,
                           nullptr) != 0;
  }
};

// A non-empty text from ReadLog is an error, and REQUIRE then ends the calling test rather than
// letting it judge an incomplete log.
std::vector<StandinRequest> Log() {
  std::vector<StandinRequest> requests;
  REQUIRE(standin::ReadLog(requests) == L"");
  return requests;
}

}  // namespace

TEST_CASE("the driver records each request with its code and bytes, in order") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::ClearLog() == L"");
  Device device;
  REQUIRE(device.handle != INVALID_HANDLE_VALUE);

  double bands[10];
  // The values run from 0.25 to 9.25, all different and all exact in binary, so a swapped, shifted
  // or rounded band shows up in the byte comparison.
  for (int i = 0; i < 10; ++i) bands[i] = i + 0.25;
  double level = 4.5;
  unsigned flags = 0xC;
  CHECK(device.Send(STANDIN_IOCTL_SET_EQUALIZER, bands, sizeof bands));
  CHECK(device.Send(STANDIN_IOCTL_SET_SURROUND, &level, sizeof level));
  CHECK(device.Send(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags));
  CHECK(device.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));

  std::vector<StandinRequest> log = Log();
  REQUIRE(log.size() == 4);
  // The codes are spelled out as numbers, although the sends used the STANDIN_IOCTL names: a
  // changed definition of a name would otherwise pass unnoticed on both sides.
  CHECK(log[0].code == 0x222488u);
  CHECK(log[0].size == 80u);
  CHECK(std::memcmp(log[0].data, bands, 80) == 0);
  CHECK(log[1].code == 0x222490u);
  CHECK(std::memcmp(log[1].data, &level, 8) == 0);
  CHECK(log[2].code == 0x22248Cu);
  CHECK(std::memcmp(log[2].data, &flags, 4) == 0);
  CHECK(log[3].code == 0x222480u);
  CHECK(log[3].size == 0u);
  for (const StandinRequest &r : log) CHECK(r.accepted == 1u);

  // The log shows the raw bytes of each request; the settings show what the driver made of them,
  // so both are compared with what was sent.
  StandinSettings settings;
  REQUIRE(standin::ReadSettings(settings) == L"");
  CHECK(std::memcmp(settings.bands, bands, sizeof bands) == 0);
  CHECK(settings.surroundLevel == 4.5);
  CHECK(settings.flags == 0xCu);
}

TEST_CASE("wrong sizes, unknown codes and the reject mode are refused") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::ClearLog() == L"");
  Device device;
  REQUIRE(device.handle != INVALID_HANDLE_VALUE);
  // Larger than the biggest size in the table, 88, so every send reads inside this buffer.
  unsigned char bytes[96] = {};

  struct Case { DWORD code; DWORD size; };
  // The equalizer takes exactly 80 bytes: 79 is one byte short and 88 is one double too many. The
  // effects and surround sizes are half of the real 4 and 8, Activate takes no input, and the last
  // code is none of the four that the driver knows.
  const Case refused[] = {
      {STANDIN_IOCTL_SET_EQUALIZER, 79}, {STANDIN_IOCTL_SET_EQUALIZER, 88},
      {STANDIN_IOCTL_SET_EFFECTS, 2},    {STANDIN_IOCTL_SET_SURROUND, 4},
      {STANDIN_IOCTL_ACTIVATE, 4},       {0x222484u, 0},
  };
  for (const Case &c : refused) {
    CAPTURE(c.code);
    CAPTURE(c.size);
    CHECK_FALSE(device.Send(c.code, bytes, c.size));
  }
  std::vector<StandinRequest> log = Log();
  // Refused requests are recorded too, one for each row of the table, with `accepted` 0.
  REQUIRE(log.size() == 6);
  for (const StandinRequest &r : log) CHECK(r.accepted == 0u);

  // The same well-formed Activate is sent with the mode on and off, so only the mode can explain
  // the refusal. CHECK_FALSE doesn't stop the test, so the mode is switched off again even if that
  // check fails.
  REQUIRE(standin::SetReject(true) == L"");
  CHECK_FALSE(device.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
  REQUIRE(standin::SetReject(false) == L"");
  CHECK(device.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
}

TEST_CASE("unplug makes the open fail with ERROR_FILE_NOT_FOUND, plug brings it back") {
  // From the second round on, the unplug follows a plug made by this loop, which shows that the
  // device can come and go repeatedly.
  for (int round = 0; round < 3; ++round) {
    CAPTURE(round);
    REQUIRE(standin::Unplug() == L"");
    HANDLE h = CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(h == INVALID_HANDLE_VALUE);
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
    REQUIRE(standin::Plug() == L"");
    CHECK(standin::DevicePresent());
  }
}

TEST_CASE("the registered headsets are listed as present devices") {
  REQUIRE(standin::Plug() == L"");
  // DIGCF_ALLCLASSES allows the null class, and DIGCF_PRESENT leaves out devices that are
  // registered but not there.
  HDEVINFO set = SetupDiGetClassDevsExW(nullptr, nullptr, nullptr,
                                        DIGCF_ALLCLASSES | DIGCF_PRESENT, nullptr, nullptr,
                                        nullptr);
  REQUIRE(set != INVALID_HANDLE_VALUE);
  bool found[2] = {false, false};
  SP_DEVINFO_DATA device;
  // SetupDiEnumDeviceInfo fails unless cbSize is set first, which would end the loop at once with
  // nothing found.
  device.cbSize = sizeof device;
  for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
    wchar_t id[260];
    // A device whose id can't be read is skipped, so it doesn't hide the ones after it.
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id, 260, nullptr)) continue;
    for (int k = 0; k < 2; ++k)
      if (!lstrcmpiW(id, standin::kHeadsetInstanceIds[k])) found[k] = true;
  }
  SetupDiDestroyDeviceInfoList(set);
  CHECK(found[0]);
  CHECK(found[1]);
}

TEST_CASE("fail-after: the requests past the count are refused, and vanish removes the device") {
  REQUIRE(standin::Plug() == L"");
  unsigned flags = 4;
  for (unsigned mode : {STANDIN_FAIL_REJECT, STANDIN_FAIL_VANISH}) {
    CAPTURE(mode);
    REQUIRE(standin::ClearLog() == L"");
    // With a count of 2, the first two requests below are taken, and the third and fourth are
    // refused although they are just as well formed.
    REQUIRE(standin::FailAfter(2, mode) == L"");
    {
      // The inner scope closes this handle before the presence check and before the driver is
      // plugged in again.
      Device device;
      REQUIRE(device.handle != INVALID_HANDLE_VALUE);
      CHECK(device.Send(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags));
      CHECK(device.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
      CHECK_FALSE(device.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
      CHECK_FALSE(device.Send(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags));
    }
    // A rejecting driver stays present; a vanished one must be gone until the next Plug.
    CHECK(standin::DevicePresent() == (mode == STANDIN_FAIL_REJECT));
    REQUIRE(standin::Plug() == L"");
    // The refusals are ended before the last Activate of the round, which has to be accepted in
    // both modes.
    if (mode == STANDIN_FAIL_REJECT) REQUIRE(standin::SetReject(false) == L"");
    std::vector<StandinRequest> log = Log();
    // A reloaded driver starts with an empty record; a kept one shows all four.
    if (mode == STANDIN_FAIL_REJECT) {
      REQUIRE(log.size() == 4);
      // Index 1 is the second request, the last one within the count; index 2 is the first one
      // past it.
      CHECK(log[1].accepted == 1u);
      CHECK(log[2].accepted == 0u);
    }
    Device again;
    REQUIRE(again.handle != INVALID_HANDLE_VALUE);
    CHECK(again.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
  }
}

TEST_CASE("refused opens: opening fails while the device stays loaded, then works again") {
  REQUIRE(standin::Plug() == L"");
  // Opened before the refusal starts, so that it can show that only new opens are affected.
  Device held;
  REQUIRE(held.handle != INVALID_HANDLE_VALUE);
  {
    // Opens are refused while this object lives. `device` is declared after it and therefore
    // destroyed first.
    standin::RefusedOpens refused;
    REQUIRE(refused.Error() == L"");
    Device device;
    CHECK(device.handle == INVALID_HANDLE_VALUE);
    CHECK(GetLastError() == static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // A handle opened before still reaches the driver.
    CHECK(held.Send(STANDIN_IOCTL_ACTIVATE, nullptr, 0));
  }
  // The close that brings the name back reaches the driver after CloseHandle returns.
  CHECK(testsupport::WaitFor(standin::DevicePresent, 2000));
}
