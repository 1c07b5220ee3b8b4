// tests/support/DriverRequestsTest.cpp
// What the driver logged compared with what a test expects: the code, every
// byte of the input (also beyond what the log keeps) and the answer count;
// and the descriptions the failure messages show.
#include <doctest/doctest.h>
#include <cstring>
#include <string>
#include <vector>
#include "tests/support/DriverRequests.h"
#include "tests/support/PrintableText.h"

using namespace testsupport;

namespace {

StandinRequest Record(unsigned code, const void *data, unsigned size, unsigned accepted = 1) {
  StandinRequest record = {};
  record.code = code;
  record.size = size;
  record.accepted = accepted;
  const unsigned kept = size < STANDIN_MAX_INPUT ? size : STANDIN_MAX_INPUT;
  if (kept != 0) std::memcpy(record.data, data, kept);
  return record;
}

}  // namespace

TEST_CASE("a logged request equals the expected one only in code, every byte and acceptance") {
  const double fours[10] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  const double level = 4.5;
  const uint32_t flags = 0x4;
  const std::vector<StandinRequest> log = {
      Record(STANDIN_IOCTL_SET_EQUALIZER, fours, sizeof fours),
      Record(STANDIN_IOCTL_SET_SURROUND, &level, sizeof level),
      Record(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags),
      Record(STANDIN_IOCTL_ACTIVATE, nullptr, 0),
  };
  // The same equalizer written with whole numbers or with doubles.
  CHECK(SetEqualizer(std::vector<int>(10, 4)) == SetEqualizer({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  const std::vector<DriverRequest> expected = {SetEqualizer(std::vector<int>(10, 4)),
                                               SetSurroundLevel(), SetEffects(0x4), Activate()};
  CHECK(RequestsIn(log) == expected);
  CHECK(Printable(DescribeRequests(expected)) ==
        "[SetEqualizer (80 bytes) 4 4 4 4 4 4 4 4 4 4] [SetSurroundLevel (8 bytes) 4.5] "
        "[SetEffects (4 bytes) flags 0x4] [Activate (0 bytes)] ");
  CHECK(DescribeRequests(RequestsIn(log)) == DescribeRequests(expected));
  CHECK(DescribeRequests({}).empty());

  struct Case {
    const char *name;
    StandinRequest logged;
    DriverRequest expected;
  };
  const unsigned char big[STANDIN_MAX_INPUT] = {};
  const uint32_t other = 0x8;
  const Case differing[] = {
      {"another code", Record(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags), Activate()},
      {"another byte", Record(STANDIN_IOCTL_SET_EFFECTS, &other, sizeof other), SetEffects(0x4)},
      {"refused", Record(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags, 0), SetEffects(0x4)},
      {"fewer bytes", Record(STANDIN_IOCTL_SET_EFFECTS, &flags, 2), SetEffects(0x4)},
      // The log keeps the first 80 bytes of 88: the size still tells them apart.
      {"more bytes than the log keeps", Record(STANDIN_IOCTL_SET_EQUALIZER, big, 88),
       SetEqualizer(std::vector<int>(10, 0))},
  };
  for (const Case &c : differing) {
    CAPTURE(c.name);
    const std::vector<DriverRequest> read = RequestsIn({c.logged});
    REQUIRE(read.size() == 1u);
    CHECK(read[0] != c.expected);
    CHECK(DescribeRequests(read) != DescribeRequests({c.expected}));
  }
  const std::vector<DriverRequest> longInput = RequestsIn({Record(STANDIN_IOCTL_SET_EQUALIZER, big, 88)});
  CHECK(longInput[0].bytes.size() == 88u);
}
