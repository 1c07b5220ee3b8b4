// installer/deployment/ExitCodes.h
// The installer's exit codes, in the conventions deployment tools read, and
// the rule that gives one for the way a run ended.
#pragma once

enum InstallerExitCode : int {
  EXIT_DONE = 0,
  EXIT_BAD_COMMAND_LINE = 87,      // ERROR_INVALID_PARAMETER
  EXIT_USER_CLOSED = 1602,         // ERROR_INSTALL_USEREXIT
  EXIT_OPERATION_FAILED = 1603,    // ERROR_INSTALL_FAILURE
  EXIT_NOT_INSTALLED = 1605,       // ERROR_UNKNOWN_PRODUCT
  EXIT_LOG_FAILED = 1622,          // ERROR_INSTALL_LOG_FAILURE
  EXIT_UNSUPPORTED_SYSTEM = 1633,  // ERROR_INSTALL_PLATFORM_UNSUPPORTED
  EXIT_RESTART_NEEDED = 3010,      // ERROR_SUCCESS_REBOOT_REQUIRED
  EXIT_ANOTHER_RUN = 1618,         // ERROR_INSTALL_ALREADY_RUNNING
  EXIT_NEWER_INSTALLED = 1638,     // ERROR_PRODUCT_VERSION
};

// How a run of the installer ended.
enum class InstallerOutcome {
  Closed,            // the window closed before the operation ended
  Unsupported,       // the checks refused the system
  Failed,            // a step failed
  Done,              // the operation's three steps succeeded
  AlreadyInstalled,  // /install found the package installed: nothing changed
  NotInstalled,      // /uninstall found nothing installed
  Usage,             // /?
  BadCommandLine,
  LogFailed,         // the /log file could not be created or written: nothing changed
  AnotherRun,        // another run of the installer was under way: nothing changed
  NewerInstalled,    // /install found a newer version installed: nothing changed
};

// The exit code of an outcome; a finished operation after which Windows
// asked for a restart gives EXIT_RESTART_NEEDED.
int ExitCodeFor(InstallerOutcome outcome, bool restartNeeded);

// What the log says of an exit code ("done", "the operation failed" ...).
const wchar_t *ExitCodeMeaning(int exitCode);
