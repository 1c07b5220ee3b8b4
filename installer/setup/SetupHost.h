// installer/setup/SetupHost.h
// What the device and INF visitor needs of the dialog that runs it: the
// status log, the progress bar and the flags the checks set.
#pragma once
#include "installer/system/StatusLog.h"

class SetupHost : public InstallerLog {
 public:
  // Appends text to the status log without scrolling it.
  virtual void AppendPlain(const wchar_t *text) = 0;
  // Moves the progress bar one position on.
  virtual void StepProgress() = 0;
  // True once the user has started the install or uninstall.
  virtual bool OperationStarted() const = 0;
  virtual void MarkDeviceFound() = 0;
  virtual void MarkInstalled() = 0;
};
