// tests/installer/ProbeProcess.h
// The probe program copied under a chosen name and started or watched.
#pragma once
#include <windows.h>
#include <string>

namespace systest {

// Copies the build's probe program to path; false when it cannot.
bool PlaceProbe(const std::wstring &path);

// A started probe, terminated at the end of the scope if still running.
class ProbeProcess {
 public:
  explicit ProbeProcess(const std::wstring &path);
  ~ProbeProcess();
  ProbeProcess(const ProbeProcess &) = delete;
  ProbeProcess &operator=(const ProbeProcess &) = delete;
  bool Started() const { return process_ != nullptr; }
  bool Running() const;
  DWORD ExitCode() const;
 private:
  HANDLE process_ = nullptr;
};

// What a probe wrote when it started.
struct ProbeReport {
  bool present = false;
  std::wstring folder;
  std::wstring commandLine;
  DWORD processId = 0;
};
// Waits (at most 10 s) for the report of the probe at path.
ProbeReport WaitForProbeReport(const std::wstring &probePath);
// Terminates the process of that id (a probe started by someone else).
void EndProcess(DWORD processId);

}  // namespace systest
