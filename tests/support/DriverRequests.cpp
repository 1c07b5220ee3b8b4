// tests/support/DriverRequests.cpp
#include "tests/support/DriverRequests.h"

#include <cstring>
#include "tests/support/Poll.h"

namespace testsupport {

namespace {

// Copies the input, so callers may pass the address of a local or a parameter. With size 0 `data`
// is never read and may be null; `accepted` keeps its default, true.
DriverRequest Make(unsigned code, const void *data, size_t size) {
  DriverRequest request;
  request.code = code;
  const unsigned char *bytes = static_cast<const unsigned char *>(data);
  if (size != 0) request.bytes.assign(bytes, bytes + size);
  return request;
}

// The record the driver would have logged for `request`.
StandinRequest RecordOf(const DriverRequest &request) {
  StandinRequest record = {};
  record.code = request.code;
  // The size stays the full length even when fewer bytes fit: an input of 88 bytes gives size 88
  // with only the first 80 in `data`.
  record.size = static_cast<unsigned>(request.bytes.size());
  record.accepted = request.accepted ? 1 : 0;
  const size_t kept = request.bytes.size() < STANDIN_MAX_INPUT ? request.bytes.size()
                                                               : STANDIN_MAX_INPUT;
  if (kept != 0) std::memcpy(record.data, request.bytes.data(), kept);
  return record;
}

}  // namespace

bool operator==(const DriverRequest &a, const DriverRequest &b) {
  return a.code == b.code && a.bytes == b.bytes && a.accepted == b.accepted;
}

DriverRequest SetEqualizer(std::initializer_list<double> values) {
  const std::vector<double> bands(values);
  return Make(STANDIN_IOCTL_SET_EQUALIZER, bands.data(), bands.size() * sizeof(double));
}

// Each int becomes a double first, so 4 gives the same eight bytes as 4.0. The number of values
// isn't checked: nine of them make a request of 72 bytes.
DriverRequest SetEqualizer(const std::vector<int> &values) {
  const std::vector<double> bands(values.begin(), values.end());
  return Make(STANDIN_IOCTL_SET_EQUALIZER, bands.data(), bands.size() * sizeof(double));
}

DriverRequest SetSurroundLevel(double level) {
  return Make(STANDIN_IOCTL_SET_SURROUND, &level, sizeof level);
}

DriverRequest SetEffects(uint32_t flags) {
  return Make(STANDIN_IOCTL_SET_EFFECTS, &flags, sizeof flags);
}

DriverRequest Activate() { return Make(STANDIN_IOCTL_ACTIVATE, nullptr, 0); }

std::vector<StandinRequest> ReadDriverLog() {
  std::vector<StandinRequest> log;
  // Records read before an error are dropped, so a caller can't tell an unreadable log from an
  // empty one.
  if (!standin::ReadLog(log).empty()) log.clear();
  return log;
}

std::vector<DriverRequest> RequestsIn(const std::vector<StandinRequest> &log) {
  std::vector<DriverRequest> requests;
  for (const StandinRequest &record : log) {
    // `size` can exceed what `data` holds, so only the kept part is copied and the resize fills
    // the rest with zeros. A record of 88 bytes becomes 80 copied and 8 zero bytes, and still
    // differs from one of 80.
    const unsigned kept = record.size < STANDIN_MAX_INPUT ? record.size : STANDIN_MAX_INPUT;
    DriverRequest request = Make(record.code, record.data, kept);
    request.bytes.resize(record.size, 0);
    request.accepted = record.accepted != 0;
    requests.push_back(request);
  }
  return requests;
}

std::vector<DriverRequest> ReadRequests() { return RequestsIn(ReadDriverLog()); }

std::wstring DescribeRequests(const std::vector<DriverRequest> &requests) {
  std::wstring text;
  for (const DriverRequest &request : requests)
    text += L"[" + standin::Describe(RecordOf(request)) + L"] ";
  return text;
}

// Each poll replaces `log`, and the result of WaitFor is ignored, so after a timeout the caller
// gets the last reading and has to check it. An Activate left from an earlier push ends the wait
// at once, and so does a refused one.
std::vector<StandinRequest> WaitForPushLog(DWORD milliseconds) {
  std::vector<StandinRequest> log;
  WaitFor(
      [&] {
        log = ReadDriverLog();
        return !log.empty() && log.back().code == STANDIN_IOCTL_ACTIVATE;
      },
      milliseconds);
  return log;
}

// Refused activations count as well.
size_t Activations(const std::vector<DriverRequest> &requests) {
  size_t n = 0;
  for (const DriverRequest &r : requests) n += r.code == STANDIN_IOCTL_ACTIVATE ? 1 : 0;
  return n;
}

std::vector<DriverRequest> WaitForPush(DWORD milliseconds) {
  return RequestsIn(WaitForPushLog(milliseconds));
}

}  // namespace testsupport
