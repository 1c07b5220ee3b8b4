// installer/deployment/RunContext.h
// Who runs the installer and where: the account, whether it is LocalSystem
// (a deployment tool's service), and whether the window station is the
// interactive one. A run that nobody can see (a window station without
// WSF_VISIBLE) shows nothing and asks nothing; a run as LocalSystem or
// nobody sees leaves the tray to the next logon. The rule is a function of
// these answers; the program gives the running system's, tests others.
#pragma once
#include <string>
#include "installer/deployment/CommandLine.h"

struct RunContext {
  std::wstring account;  // DOMAIN\name of the process's user
  bool localSystem = false;
  bool interactiveStation = true;
};

// The running process's answers: its token's user (LookupAccountSidW, and
// LocalSystem's well-known SID), the window station's UOI_FLAGS.
RunContext CurrentRunContext();

// What a run does with its command line in its context.
struct RunMode {
  bool quiet = false;      // no window, no box, no shell error box
  bool startTray = true;   // the install starts the tray at once
  bool refused = false;    // nothing can be asked here: the run ends with 87
};
RunMode ModeFor(const InstallerCommandLine &commandLine, const RunContext &context);

// The error of a run refused by ModeFor, before the usage.
extern const wchar_t kNoWindowStationError[];
// The log line of an install that leaves the tray to the next logon.
extern const wchar_t kTrayAtNextLogonLine[];
