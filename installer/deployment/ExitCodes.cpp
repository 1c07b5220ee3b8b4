// installer/deployment/ExitCodes.cpp
#include "installer/deployment/ExitCodes.h"

int ExitCodeFor(InstallerOutcome outcome, bool restartNeeded) {
  switch (outcome) {
    case InstallerOutcome::Done: return restartNeeded ? EXIT_RESTART_NEEDED : EXIT_DONE;
    case InstallerOutcome::AlreadyInstalled:
    case InstallerOutcome::Usage: return EXIT_DONE;
    case InstallerOutcome::Unsupported: return EXIT_UNSUPPORTED_SYSTEM;
    case InstallerOutcome::Failed: return EXIT_OPERATION_FAILED;
    case InstallerOutcome::NotInstalled: return EXIT_NOT_INSTALLED;
    case InstallerOutcome::BadCommandLine: return EXIT_BAD_COMMAND_LINE;
    case InstallerOutcome::LogFailed: return EXIT_LOG_FAILED;
    case InstallerOutcome::AnotherRun: return EXIT_ANOTHER_RUN;
    case InstallerOutcome::NewerInstalled: return EXIT_NEWER_INSTALLED;
    case InstallerOutcome::Closed: break;
  }
  return EXIT_USER_CLOSED;
}

const wchar_t *ExitCodeMeaning(int exitCode) {
  switch (exitCode) {
    case EXIT_DONE: return L"done";
    case EXIT_RESTART_NEEDED: return L"done; Windows asks for a restart";
    case EXIT_USER_CLOSED: return L"closed before the operation ended";
    case EXIT_OPERATION_FAILED: return L"the operation failed";
    case EXIT_NOT_INSTALLED: return L"not installed: nothing to uninstall";
    case EXIT_UNSUPPORTED_SYSTEM: return L"this system is not supported";
    case EXIT_BAD_COMMAND_LINE: return L"command-line error";
    case EXIT_LOG_FAILED: return L"the log could not be written: nothing was changed";
    case EXIT_ANOTHER_RUN: return L"another run of the installer is under way; retry later";
    case EXIT_NEWER_INSTALLED: return L"a newer version is installed: nothing was changed";
  }
  return L"unknown";
}
