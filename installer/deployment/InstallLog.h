// installer/deployment/InstallLog.h
// The file that /log FILE names: every status line exactly as the dialog
// shows it, then the run's result and its exit code. UTF-8 with a byte-order
// mark, lines ending in CRLF; created or replaced when the run starts and
// written as the run goes, so that it holds what happened however the run ends.
#pragma once
#include <string>
#include "core/KernelHandle.h"

class InstallLog {
 public:
  InstallLog() = default;
  InstallLog(const InstallLog &) = delete;
  InstallLog &operator=(const InstallLog &) = delete;

  // Creates or replaces the file and writes the byte-order mark. False when it
  // cannot be created; the run then goes on without a log.
  bool Open(const wchar_t *path);
  bool IsOpen() const { return file_.Valid(); }
  // Appends text as it stands (status texts carry their own line breaks).
  void Write(const wchar_t *text);
  // Ends the line written last when it did not end itself.
  void EndLine();
  // "Result: <meaning>" and "Exit code: <code>", each on a line of its own.
  void WriteResult(int exitCode);

 private:
  KernelHandle file_;
  bool atLineStart_ = true;
};

// The two closing lines of a log for that exit code, each ending in "\r\n".
std::wstring ResultLines(int exitCode);
