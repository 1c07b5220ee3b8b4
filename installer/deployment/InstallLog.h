// installer/deployment/InstallLog.h
// The file that /log FILE names: a header (the installer's version, the
// local time, the account, the command line), every status line exactly as
// the dialog shows it, then for a failed step the step, and the run's result
// and its exit code. UTF-8 with a byte-order mark, lines ending in CRLF;
// created or replaced when the run starts (its folder made when missing) and
// written as the run goes, so that it holds what happened however the run ends.
#pragma once
#include <windows.h>
#include <string>
#include "core/KernelHandle.h"

class InstallLog {
 public:
  InstallLog() = default;
  InstallLog(const InstallLog &) = delete;
  InstallLog &operator=(const InstallLog &) = delete;

  // Makes the file's folder when it is missing, creates or replaces the file
  // and writes the byte-order mark. False when the file cannot be created or
  // written; the log then stays closed.
  bool Open(const wchar_t *path);
  bool IsOpen() const { return file_.Valid(); }
  // Appends text as it stands (status texts carry their own line breaks).
  // False when the log is closed or the text could not be written.
  bool Write(const wchar_t *text);
  // Ends the line written last when it did not end itself.
  void EndLine();
  // "Result: <meaning>" and "Exit code: <code>", each on a line of its own.
  void WriteResult(int exitCode);

 private:
  KernelHandle file_;
  bool atLineStart_ = true;
};

// The log's first lines, each ending in "\r\n": "VocaroInstaller <version>",
// "Started: YYYY-MM-DD hh:mm:ss" (local time), "Account: <account>" and
// "Command line: <command line>".
std::wstring LogHeaderLines(const wchar_t *version, const SYSTEMTIME &localTime,
                            const wchar_t *account, const wchar_t *commandLine);

// What operation step `number` (1 to 3) of the install or the uninstall
// does, as the log names it; empty for any other number.
const wchar_t *StepDescription(bool uninstall, int number);
// "Failed at step N: <what the step does>\r\n"; empty for an unknown step.
std::wstring FailedStepLine(bool uninstall, int number);

// The two closing lines of a log for that exit code, each ending in "\r\n".
std::wstring ResultLines(int exitCode);
