// installer/deployment/CommandLine.h
// The installer's deployment switches: /install, /uninstall, /quiet,
// /norestart, /log FILE and /?, case-insensitive, each starting with "/" or "-". With no
// argument the installer is the interactive one.
#pragma once
#include <string>
#include <vector>

enum class InstallerAction {
  Interactive,  // no switch: the user clicks
  Install,
  Uninstall,
  Usage,        // /?
  Error,        // anything the switches do not allow
};

struct InstallerCommandLine {
  InstallerAction action = InstallerAction::Interactive;
  bool quiet = false;
  std::wstring logPath;  // empty: no log
  std::wstring error;    // what was wrong, for InstallerAction::Error
};

// The switches of the arguments that follow the program's name. The log's
// path is kept even when something else is wrong, so that the error is logged.
InstallerCommandLine ParseCommandLine(const std::vector<std::wstring> &arguments);

// The arguments of this process's command line after the program's name
// (CommandLineToArgvW).
std::vector<std::wstring> ProcessArguments();

// The usage text, lines ending in "\r\n".
extern const wchar_t kInstallerUsage[];
