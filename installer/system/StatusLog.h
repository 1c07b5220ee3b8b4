// installer/system/StatusLog.h
// What the installer's steps need of the dialog that runs them: the status
// log and a way to keep the window painting while a step runs.
#pragma once

class InstallerLog {
 public:
  virtual ~InstallerLog() = default;
  // Appends a line (or part of one) to the status log and scrolls it into view.
  virtual void AppendLog(const wchar_t *text) = 0;
  // Dispatches every message waiting in the thread's queue, then returns.
  virtual void PumpMessages() = 0;
};
