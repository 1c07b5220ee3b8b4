// tests/support/DriverRequests.h
// The requests the stand-in driver receives: the ones a push is expected to
// carry, built as the tests write them, compared with the driver's log and
// described for failure messages.
#pragma once
#include <windows.h>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>
#include "standin/device/StandinClient.h"

namespace testsupport {

// One request: its control code, its whole input, and whether the driver took it.
struct DriverRequest {
  unsigned code = 0;
  // The input; past the STANDIN_MAX_INPUT bytes the log keeps, zeros.
  std::vector<unsigned char> bytes;
  bool accepted = true;
};
bool operator==(const DriverRequest &a, const DriverRequest &b);
inline bool operator!=(const DriverRequest &a, const DriverRequest &b) { return !(a == b); }

// The four requests of a push as the programs send them, accepted.
DriverRequest SetEqualizer(std::initializer_list<double> values);
DriverRequest SetEqualizer(const std::vector<int> &values);
DriverRequest SetSurroundLevel(double level = 4.5);
DriverRequest SetEffects(uint32_t flags);
DriverRequest Activate();

// The driver's log as it holds it, oldest first; empty when it cannot be read.
std::vector<StandinRequest> ReadDriverLog();
std::vector<DriverRequest> RequestsIn(const std::vector<StandinRequest> &log);
std::vector<DriverRequest> ReadRequests();

// How many Activate requests, the ends of pushes, `requests` holds.
size_t Activations(const std::vector<DriverRequest> &requests);

// "[SetEffects (4 bytes) flags 0x4] [Activate (0 bytes)] ", as the stand-in
// describes each; empty for none.
std::wstring DescribeRequests(const std::vector<DriverRequest> &requests);

// Waits until the log's last request is an Activate, the end of a push; the
// log then (or at the deadline).
std::vector<StandinRequest> WaitForPushLog(DWORD milliseconds = 5000);
std::vector<DriverRequest> WaitForPush(DWORD milliseconds = 5000);

}  // namespace testsupport
