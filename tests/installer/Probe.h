// tests/installer/Probe.h
// The probe program (tests/tools/ProbeProgram.cpp, installer_test_probe.exe)
// copied under a chosen name, started or watched, and the report it writes
// when it starts.
#pragma once
#include <windows.h>
#include <string>
#include "tests/support/Process.h"

// Copies the build's probe program to path; false when it cannot.
bool PlaceProbe(const std::wstring &path);

// Starts the probe at path as a plain CreateProcess does: the bare path as
// its command line, the test's working folder. The process ends with `process`.
bool StartProbe(testsupport::Process &process, const std::wstring &path);

// What a probe wrote when it started.
struct ProbeReport {
  bool present = false;
  std::wstring folder;
  std::wstring commandLine;
  DWORD processId = 0;
};
// True when two folders are the same, letter case and trailing backslashes
// aside (a report's working folder against the one asked for).
bool SameFolder(std::wstring a, std::wstring b);
// Waits (at most 10 s) for the report of the probe at path.
ProbeReport WaitForProbeReport(const std::wstring &probePath);
// Ends a probe that someone else started (the code under test), by its id.
void EndProbe(DWORD processId);
