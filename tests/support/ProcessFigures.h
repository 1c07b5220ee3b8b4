// tests/support/ProcessFigures.h
// CPU time and memory of another process, read from outside, for figures.
#pragma once
#include "tests/support/Process.h"

namespace testsupport {

// Kernel plus user time so far in milliseconds (GetProcessTimes); negative
// when unknown. Wine answers for another process with figures that hardly move.
double ProcessCpuMs(const Process &process);
// The same summed over the process's threads of now (GetThreadTimes, which
// Wine answers for other processes too); threads that have ended are missed.
double ThreadsCpuMs(const Process &process);
// The working set now, in KiB; negative when unknown.
double WorkingSetKiB(const Process &process);

}  // namespace testsupport
