// bench/BenchClock.cpp
#include "bench/BenchClock.h"

double NowMs() {
  static LARGE_INTEGER frequency = {};
  // The counter's frequency stays fixed while the system runs, so one query serves every later
  // call.
  if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}
