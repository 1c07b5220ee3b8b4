// tests/installer/FakeSetupHost.h
// A stand-in for the installer's dialog as the setup steps see it: records the
// log, the progress steps and the flags.
#pragma once
#include <string>
#include "installer/setup/SetupHost.h"

class FakeSetupHost : public SetupHost {
 public:
  explicit FakeSetupHost(bool operationStarted = false) : started(operationStarted) {}
  void AppendLog(const wchar_t *text) override { log += text; }
  void PumpMessages() override { ++pumps; }
  void AppendPlain(const wchar_t *text) override { log += text; }
  void StepProgress() override { ++progress; }
  bool OperationStarted() const override { return started; }
  void MarkDeviceFound() override { deviceFound = true; }
  void MarkInstalled() override { installed = true; }

  std::wstring log;
  int pumps = 0;
  int progress = 0;
  bool started;
  bool deviceFound = false;
  bool installed = false;
};
