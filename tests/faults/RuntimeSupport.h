// tests/faults/RuntimeSupport.h
// What the run-time fault tests share beyond the panel and tray harnesses:
// the long or short form of a run, a handle to the control device held by the
// test (its log stays readable after the device vanished), holding another
// process's thread still, the resource counts of a process, and a small
// random-number source with a seed that a failure report names.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "ProcessCounts.h"
#include "StandinClient.h"
#include "core/KernelHandle.h"

namespace faults {

// True when VOCARO_FAULTS_FULL is 1 in the environment: the full form of a
// long case (scripts/faults-runtime), else the short form that scripts/test runs.
bool FullForm();

// The control device opened by the test. The test requests go through it even
// while \\.\VocaroCIDO is gone (STANDIN_FAIL_VANISH keeps the driver loaded).
class HeldDevice {
 public:
  HeldDevice();
  HeldDevice(const HeldDevice &) = delete;
  HeldDevice &operator=(const HeldDevice &) = delete;

  bool Open() const { return handle_.Valid(); }
  // The driver's request log through this handle; false when it cannot be read.
  bool ReadLog(std::vector<StandinRequest> &requests) const;
  bool ReadSettings(StandinSettings &settings) const;
  // Closes the handle, so that the driver can be stopped.
  void Close() { handle_.Reset(); }

 private:
  KernelHandle handle_;
};

// A thread of the test's own that runs a sampling loop beside the programs
// under test; the loop polls Stopping() and returns once it is true.
class SamplerThread {
 public:
  SamplerThread() = default;
  ~SamplerThread() { Stop(); }
  SamplerThread(const SamplerThread &) = delete;
  SamplerThread &operator=(const SamplerThread &) = delete;

  // Runs `loop` on a new thread; false when one runs already or it cannot start.
  bool Start(std::function<void()> loop);
  bool Started() const { return thread_.Valid(); }
  bool Stopping() const { return InterlockedCompareExchange(&stop_, 0, 0) != 0; }
  // Tells the loop to end and waits for it (up to 10 s); nothing when none runs.
  void Stop();

 private:
  static DWORD WINAPI Run(void *self);
  std::function<void()> loop_;
  KernelHandle thread_;
  mutable volatile LONG stop_ = 0;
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
  KernelHandle thread_;
  bool held_;
};

// The thread that owns `window`, or 0.
DWORD WindowThread(HWND window);

// True while the thread of `window` answers a sent message within the time.
bool Responsive(HWND window, UINT milliseconds = 2000);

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

}  // namespace faults
