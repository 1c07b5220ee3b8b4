// bench/BenchClock.h
// Time from the performance counter, in milliseconds.
#pragma once
#include <windows.h>

// The counter's value now, in milliseconds since an arbitrary start.
double NowMs();

// Milliseconds since construction (or the last Restart).
class Stopwatch {
 public:
  Stopwatch() { Restart(); }
  void Restart() { start_ = NowMs(); }
  double ElapsedMs() const { return NowMs() - start_; }

 private:
  double start_ = 0.0;
};
