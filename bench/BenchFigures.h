// bench/BenchFigures.h
// What a benchmark program prints, one line each, for scripts/bench to gather:
//   figure NAME VALUE UNIT    a figure of the table
//   floor NAME FLOOR          NAME is reported as a ratio against figure FLOOR
//   part NAME VALUE UNIT      a piece of a figure, measured on its own
//   note TEXT                 anything a reader of the run should know
#pragma once
#include <vector>
#include "bench/BenchClock.h"

void PrintFigure(const char *name, double value, const char *unit);
void PrintFloor(const char *name, const char *floor);
void PrintPart(const char *name, double value, const char *unit);
void PrintNote(const char *text);

// The median of the samples; 0 for none.
double Median(std::vector<double> samples);

// Runs `step` `count` times and gives the median of its durations in ms.
template <typename Step>
double MedianMs(int count, Step step) {
  std::vector<double> samples;
  samples.reserve(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) {
    Stopwatch watch;
    step();
    samples.push_back(watch.ElapsedMs());
  }
  return Median(samples);
}

// A count from the command line: argument `index` as a positive number, or `fallback`.
int CountArgument(int argc, wchar_t **argv, int index, int fallback);
