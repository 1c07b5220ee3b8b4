// tests/core/DriverChannelTest.cpp
// DriverChannel against the stand-in driver behind the real control device:
// results, states, handles, and the codes and bytes that reach the driver.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>
#include "StandinClient.h"
#include "core/DriverChannel.h"
#include "core/EffectPayload.h"
#include "core/EqPreset.h"

namespace {

// The cases drive DriverChannel and compare two views of each call: the result the channel returns
// and what the driver recorded, read back through the standin functions. All cases share one
// loaded driver whose state outlives them, so those that use the device begin with FreshDevice.
// Requests are then matched with log records by position, which works because test requests such
// as SetReject are not logged.
std::vector<StandinRequest> Log() {
  std::vector<StandinRequest> requests;
  REQUIRE(standin::ReadLog(requests) == L"");
  return requests;
}

// Handles open on the driver now, not counting the one used to ask.
unsigned OpenHandles() {
  StandinSettings settings;
  REQUIRE(standin::ReadSettings(settings) == L"");
  return settings.opens - 1;
}

// Waits up to two seconds for the count to become `count`: Wine delivers the
// close of a handle to the driver after CloseHandle has returned.
bool OpenHandlesBecome(unsigned count) {
  DWORD start = GetTickCount();
  while (OpenHandles() != count) {
    // Unsigned subtraction keeps the elapsed time right even when the tick counter wraps between
    // the two readings.
    if (GetTickCount() - start > 2000) return false;
    Sleep(10);
  }
  return true;
}

// The device plugged in, accepting, with an empty request log.
void FreshDevice() {
  // Plug comes first because the other two calls need the control device. Settings the driver kept
  // from earlier cases, such as bands and activations, are not reset.
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  REQUIRE(standin::ClearLog() == L"");
}

// All four requests once; their results in order.
std::vector<int32_t> SendAll(DriverChannel &channel) {
  EqualizerPayload payload = BuildEqualizerPayload(EffectSettings());
  EffectFlags flags = EFFECT_BOOST;
  double level = SurroundLevel;
  // A braced list is evaluated from left to right, so the log shows equalizer, surround, effects,
  // activate in that order.
  return {channel.SetEqualizer(payload.values, sizeof payload.values), channel.SetSurroundLevel(&level),
          channel.SetEffects(&flags), channel.Activate()};
}

}  // namespace

// The numbers are spelled out so that a changed constant in the channel's header fails here. In
// 0x222480 the high half is the device type 0x22, the low two bits are 0 for buffered transfer,
// and the function number between them is 0x920.
TEST_CASE("the control codes are buffered requests of device type 0x22") {
  CHECK(IOCTL_VOCARO_ACTIVATE == 0x222480u);
  CHECK(IOCTL_VOCARO_SET_EQUALIZER == 0x222488u);
  CHECK(IOCTL_VOCARO_SET_EFFECTS == 0x22248Cu);
  CHECK(IOCTL_VOCARO_SET_SURROUND == 0x222490u);
  CHECK(std::wstring(ControlDevicePath) == L"\\\\.\\VocaroCIDO");
  CHECK(CHANNEL_OK == 0);
  CHECK(CHANNEL_OPEN_FAILED == -1);
  CHECK(CHANNEL_NOT_OPEN == -2);
  CHECK(CHANNEL_REQUEST_FAILED == -9999);
}

TEST_CASE("requests on a channel that was never opened give -2 and reach nothing") {
  FreshDevice();
  DriverChannel channel;
  CHECK_FALSE(channel.IsOpen());
  for (int32_t result : SendAll(channel)) CHECK(result == CHANNEL_NOT_OPEN);
  // Closing a channel that holds no handle succeeds, and so does repeating it.
  CHECK(channel.Close() == CHANNEL_OK);
  CHECK(channel.Close() == CHANNEL_OK);
  CHECK(Log().empty());
  CHECK(OpenHandlesBecome(0u));
}

TEST_CASE("a push reaches the driver with its codes and bytes, in order") {
  FreshDevice();
  std::vector<EqPreset> presets;
  BuildPresetList(presets);
  EffectSettings settings;
  // Both switches are on, so the flags word expected below is 0x4 + 0x8 = 0xC.
  settings.boost = 1;
  settings.surround = 1;
  ApplyPreset(settings, presets[3]);  // Dance
  EqualizerPayload payload = BuildEqualizerPayload(settings);
  EffectFlags flags = BuildEffectFlags(settings);
  double level = SurroundLevel;

  DriverChannel channel;
  REQUIRE(channel.Open() == CHANNEL_OK);
  CHECK(channel.IsOpen());
  CHECK(channel.SetEqualizer(payload.values, sizeof payload.values) == CHANNEL_OK);
  CHECK(channel.SetSurroundLevel(&level) == CHANNEL_OK);
  CHECK(channel.SetEffects(&flags) == CHANNEL_OK);
  CHECK(channel.Activate() == CHANNEL_OK);
  CHECK(channel.Close() == CHANNEL_OK);

  std::vector<StandinRequest> log = Log();
  // The size is required, not just checked, because the indexing below would run past a shorter
  // log.
  REQUIRE(log.size() == 4);
  // Little-endian doubles written out by hand, so the layout is tested and not only the values.
  // 6.0 is 0x4018000000000000, which puts 0x18 0x40 at the end of its eight bytes. Dance's first
  // level is 2, sent as 2 + 4 = 6.
  const unsigned char dance[80] = {
      0, 0, 0, 0, 0, 0, 0x18, 0x40, 0, 0, 0, 0, 0, 0, 0x20, 0x40,  // 6, 8
      0, 0, 0, 0, 0, 0, 0x18, 0x40, 0, 0, 0, 0, 0, 0, 0x10, 0x40,  // 6, 4
      0, 0, 0, 0, 0, 0, 0x14, 0x40, 0, 0, 0, 0, 0, 0, 0x18, 0x40,  // 5, 6
      0, 0, 0, 0, 0, 0, 0x1C, 0x40, 0, 0, 0, 0, 0, 0, 0x18, 0x40,  // 7, 6
      0, 0, 0, 0, 0, 0, 0x14, 0x40, 0, 0, 0, 0, 0, 0, 0x10, 0x40,  // 5, 4
  };
  CHECK(log[0].code == 0x222488u);
  CHECK(log[0].size == 80u);
  CHECK(std::memcmp(log[0].data, dance, 80) == 0);
  const unsigned char fourPointFive[8] = {0, 0, 0, 0, 0, 0, 0x12, 0x40};
  CHECK(log[1].code == 0x222490u);
  CHECK(log[1].size == 8u);
  CHECK(std::memcmp(log[1].data, fourPointFive, 8) == 0);
  const unsigned char flagBytes[4] = {0x0C, 0, 0, 0};
  CHECK(log[2].code == 0x22248Cu);
  CHECK(log[2].size == 4u);
  CHECK(std::memcmp(log[2].data, flagBytes, 4) == 0);
  CHECK(log[3].code == 0x222480u);
  CHECK(log[3].size == 0u);
  for (const StandinRequest &r : log) CHECK(r.accepted == 1u);

  // The log shows what arrived; the settings show that the driver also kept it. Band 1 is Dance's
  // level 4 sent as 8.
  StandinSettings driver;
  REQUIRE(standin::ReadSettings(driver) == L"");
  CHECK(driver.flags == 0xCu);
  CHECK(driver.surroundLevel == 4.5);
  CHECK(driver.bands[1] == 8.0);
}

TEST_CASE("the flags word reaches the driver as four little-endian bytes") {
  FreshDevice();
  DriverChannel channel;
  REQUIRE(channel.Open() == CHANNEL_OK);
  // Each combination of the two switches, including 0x0: turning everything off must still send a
  // request.
  const EffectFlags masks[] = {0x0, 0x4, 0x8, 0xC};
  for (EffectFlags mask : masks) CHECK(channel.SetEffects(&mask) == CHANNEL_OK);
  channel.Close();
  std::vector<StandinRequest> log = Log();
  REQUIRE(log.size() == 4);
  for (size_t i = 0; i < 4; ++i) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(masks[i]), 0, 0, 0};
    CHECK(std::memcmp(log[i].data, bytes, 4) == 0);
  }
}

TEST_CASE("SetEqualizer passes the size it is given unchanged") {
  FreshDevice();
  DriverChannel channel;
  REQUIRE(channel.Open() == CHANNEL_OK);
  // Eleven doubles are 88 bytes, so each size tried below stays inside the array.
  double values[11] = {};
  // The stand-in refuses every size but 80; the channel does not check it.
  CHECK(channel.SetEqualizer(values, 79) == CHANNEL_REQUEST_FAILED);
  CHECK(channel.SetEqualizer(values, 8) == CHANNEL_REQUEST_FAILED);
  CHECK(channel.SetEqualizer(values, 80) == CHANNEL_OK);
  CHECK(channel.IsOpen());
  channel.Close();
  std::vector<StandinRequest> log = Log();
  // Refused requests are logged too, which is how the odd sizes 79 and 8 can be seen to have
  // arrived unaltered.
  REQUIRE(log.size() == 3);
  CHECK(log[0].size == 79u);
  CHECK(log[1].size == 8u);
  CHECK(log[2].size == 80u);
}

TEST_CASE("a request the driver rejects gives -9999 and leaves the channel open") {
  FreshDevice();
  DriverChannel channel;
  REQUIRE(channel.Open() == CHANNEL_OK);
  // Set while the channel is already open, so the refusal comes from the requests and not from
  // Open.
  REQUIRE(standin::SetReject(true) == L"");
  for (int32_t result : SendAll(channel)) CHECK(result == CHANNEL_REQUEST_FAILED);
  CHECK(channel.IsOpen());
  REQUIRE(standin::SetReject(false) == L"");
  for (int32_t result : SendAll(channel)) CHECK(result == CHANNEL_OK);
  channel.Close();
  std::vector<StandinRequest> log = Log();
  REQUIRE(log.size() == 8);
  // Records 0 to 3 come from the refused round and 4 to 7 from the accepted one, so a refusal
  // neither drops nor repeats a request.
  for (size_t i = 0; i < 8; ++i) CHECK(log[i].accepted == (i < 4 ? 0u : 1u));
}

TEST_CASE("Open on an open channel leaves one handle; Close and the destructor release it") {
  FreshDevice();
  {
    DriverChannel channel;
    REQUIRE(channel.Open() == CHANNEL_OK);
    REQUIRE(channel.Open() == CHANNEL_OK);
    REQUIRE(channel.Open() == CHANNEL_OK);
    CHECK(channel.IsOpen());
    // Three calls to Open must add up to one driver handle; a count of 3 would mean the earlier
    // ones leaked.
    CHECK(OpenHandlesBecome(1u));
    CHECK(channel.Close() == CHANNEL_OK);
    CHECK_FALSE(channel.IsOpen());
    CHECK(OpenHandlesBecome(0u));
    CHECK(channel.Activate() == CHANNEL_NOT_OPEN);

    // Opened again and left open on purpose, so that the end of the scope tests the destructor.
    REQUIRE(channel.Open() == CHANNEL_OK);
  }
  CHECK(OpenHandlesBecome(0u));
  // Opening and closing are not logged, and the Activate on the closed channel must not have
  // reached the driver.
  CHECK(Log().empty());
}

TEST_CASE("when the device is absent Open gives -1 and the channel holds no handle") {
  FreshDevice();
  DriverChannel channel;
  REQUIRE(channel.Open() == CHANNEL_OK);
  // The handle is released before Unplug because an open handle can keep a driver from unloading.
  channel.Close();
  REQUIRE(standin::Unplug() == L"");

  // This channel was open earlier, so the failure must also leave no trace of that former handle.
  CHECK(channel.Open() == CHANNEL_OPEN_FAILED);
  CHECK_FALSE(channel.IsOpen());
  for (int32_t result : SendAll(channel)) CHECK(result == CHANNEL_NOT_OPEN);
  CHECK(channel.Close() == CHANNEL_OK);

  REQUIRE(standin::Plug() == L"");
  // The same object recovers once the device is back; a failed Open does not spoil it for later
  // use.
  CHECK(channel.Open() == CHANNEL_OK);
  CHECK(channel.Activate() == CHANNEL_OK);
}
