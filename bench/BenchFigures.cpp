// bench/BenchFigures.cpp
#include "bench/BenchFigures.h"
#include <algorithm>
#include <cstdio>
#include <cwchar>

void PrintFigure(const char *name, double value, const char *unit) {
  // Six significant digits: 0.01234567 prints as 0.0123457.
  std::printf("figure %s %.6g %s\n", name, value, unit);
  std::fflush(stdout);
}

void PrintFloor(const char *name, const char *floor) {
  std::printf("floor %s %s\n", name, floor);
  std::fflush(stdout);
}

void PrintPart(const char *name, double value, const char *unit) {
  std::printf("part %s %.6g %s\n", name, value, unit);
  std::fflush(stdout);
}

void PrintNote(const char *text) {
  std::printf("note %s\n", text);
  std::fflush(stdout);
}

// Takes a copy, so sorting leaves the caller's samples in their order.
double Median(std::vector<double> samples) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  size_t n = samples.size();
  // An even count averages the middle pair: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5.
  return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
}

int CountArgument(int argc, wchar_t **argv, int index, int fallback) {
  if (index >= argc) return fallback;
  long value = std::wcstol(argv[index], nullptr, 10);
  // Text without a leading number parses as 0 and so gives the fallback, as do -5 and 1000000;
  // "20x" still counts as 20.
  return value > 0 && value < 1000000 ? static_cast<int>(value) : fallback;
}
