// tests/faults/RuntimeSupport.cpp
#include "RuntimeSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace faults {

namespace {

// Code units from 128 up become '?', so the result is plain ASCII with one char per code unit.
std::string Narrow(const std::wstring &text) {
  std::string out;
  for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

// A variable that is set but empty counts as unset, so callers test only for null.
const char *Environment(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr && *value != 0 ? value : nullptr;
}

HANDLE OpenControlDevice() {
  return CreateFileW(STANDIN_DEVICE_PATH, GENERIC_READ | GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool FullForm() {
  const char *value = Environment("VOCARO_FAULTS_FULL");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// ---- the held device

HeldDevice::HeldDevice() : handle_(OpenControlDevice()) {}

bool HeldDevice::ReadLog(std::vector<StandinRequest> &requests) const {
  // Being static, the buffer is shared by every HeldDevice, so calls from two threads must not
  // overlap.
  static StandinLog log;  // too large for the stack
  std::memset(&log, 0, sizeof log);
  DWORD returned = 0;
  if (!Open() || !DeviceIoControl(handle_.Get(), STANDIN_IOCTL_READ_LOG, nullptr, 0, &log,
                                  sizeof log, &returned, nullptr))
    return false;
  // Replaces the caller's old contents, and only on success; a failed read leaves the vector as it
  // was.
  requests.assign(log.records, log.records + log.count);
  return true;
}

bool HeldDevice::ReadSettings(StandinSettings &settings) const {
  std::memset(&settings, 0, sizeof settings);
  DWORD returned = 0;
  return Open() && DeviceIoControl(handle_.Get(), STANDIN_IOCTL_READ_SETTINGS, nullptr, 0,
                                   &settings, sizeof settings, &returned, nullptr) != 0;
}

// ---- threads and windows

bool SamplerThread::Start(std::function<void()> loop) {
  if (thread_) return false;
  loop_ = std::move(loop);
  // The loop and the cleared flag must be in place before CreateThread, because Run may use them
  // at once.
  InterlockedExchange(&stop_, 0);
  thread_ = KernelHandle(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  return thread_.Valid();
}

void SamplerThread::Stop() {
  if (!thread_) return;
  InterlockedExchange(&stop_, 1);
  WaitForSingleObject(thread_.Get(), 10000);
  thread_.Reset();
}

DWORD WINAPI SamplerThread::Run(void *self) {
  static_cast<SamplerThread *>(self)->loop_();
  return 0;
}

HeldThread::HeldThread(DWORD threadId)
    : thread_(threadId ? OpenThread(THREAD_SUSPEND_RESUME, FALSE, threadId) : nullptr),
      held_(false) {
  // SuspendThread returns the previous suspend count, so 0 is a success and only DWORD(-1) means
  // failure.
  if (thread_) held_ = SuspendThread(thread_.Get()) != DWORD(-1);
}

HeldThread::~HeldThread() {
  // Undoes exactly the one suspend made here; a thread that was already suspended stays so.
  if (held_) ResumeThread(thread_.Get());
}

DWORD WindowThread(HWND window) {
  return window != nullptr ? GetWindowThreadProcessId(window, nullptr) : 0;
}

// WM_NULL has no effect of its own, so a reply shows only that the thread handles messages. A null
// window counts as unresponsive.
bool Responsive(HWND window, UINT milliseconds) {
  DWORD_PTR result = 0;
  return window != nullptr &&
         SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &result) != 0;
}

// ---- random runs

uint32_t Random::Between(uint32_t low, uint32_t high) {
  state_ = state_ * 1664525u + 1013904223u;
  const uint32_t span = high - low + 1;
  // The low bits of such a generator repeat quickly, hence the shift. For 3 to 7 the span is 5; a
  // shifted state of 12 leaves 2 and gives 5.
  return low + (state_ >> 8) % span;
}

uint32_t RunSeed() {
  // Text without a leading number gives seed 0, not the clock.
  if (const char *value = Environment("VOCARO_FAULTS_SEED"))
    return static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
  return GetTickCount();
}

std::string DescribeLog(const std::vector<StandinRequest> &log) {
  std::string text;
  for (const StandinRequest &r : log) text += "[" + Narrow(standin::Describe(r)) + "] ";
  return text.empty() ? "(nothing)" : text;
}

}  // namespace faults
