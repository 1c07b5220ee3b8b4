// tests/faults/RuntimeSupport.h
// What the run-time fault tests share beyond the panel and tray harnesses:
// the long or short form of a run, a handle to the control device held by the
// test (its log stays readable after the device vanished), holding another
// process's thread still, the resource counts of a process, and a small
// random-number source with a seed that a failure report names.
#pragma once
#include "ProcessCounts.h"
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>
#include "StandinClient.h"

namespace faults_runtime {

// True when VOCARO_FAULTS_FULL is 1 in the environment: the full form of a
// long case (scripts/faults-runtime), else the short form that scripts/test runs.
bool FullForm();

// The control device opened by the test. The test requests go through it even
// while \\.\VocaroCIDO is gone (STANDIN_FAIL_VANISH keeps the driver loaded).
class HeldDevice {
 public:
  HeldDevice();
  ~HeldDevice();
  HeldDevice(const HeldDevice &) = delete;
  HeldDevice &operator=(const HeldDevice &) = delete;

  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
  // The driver's request log through this handle; false when it cannot be read.
  bool ReadLog(std::vector<StandinRequest> &requests) const;
  bool ReadSettings(StandinSettings &settings) const;
  // Closes the handle, so that the driver can be stopped.
  void Close();

 private:
  HANDLE handle_;
};

// Holds a thread of another process still (SuspendThread) until destroyed.
class HeldThread {
 public:
  explicit HeldThread(DWORD threadId);
  ~HeldThread();
  HeldThread(const HeldThread &) = delete;
  HeldThread &operator=(const HeldThread &) = delete;
  bool Held() const { return held_; }

 private:
  HANDLE thread_;
  bool held_;
};

// The thread that owns `window`, or 0.
DWORD WindowThread(HWND window);

// True while the thread of `window` answers a sent message within the time.
bool Responsive(HWND window, UINT milliseconds = 2000);

// Handles and memory of a process (shared with the control panel's fault tests).
using faults::ProcessCounts;
using faults::CountProcess;
using faults::Describe;

// A small linear congruential generator: the same seed gives the same run.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  // A number from `low` to `high`, both included.
  uint32_t Between(uint32_t low, uint32_t high);

 private:
  uint32_t state_;
};

// The seed of a randomised run: VOCARO_FAULTS_SEED when set, else the clock.
uint32_t RunSeed();

// "[SetEqualizer (80 bytes) 7 6 ...] [Activate (0 bytes) refused]" for messages.
std::string DescribeLog(const std::vector<StandinRequest> &log);

}  // namespace faults_runtime
