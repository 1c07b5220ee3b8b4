// installer/deployment/InstallDecision.h
// What /install does with what an earlier install left: the rule that
// compares this installer's version with the installed package's, read from
// the Programs and Features entry's DisplayVersion, and the status line that
// says what the run does.
#pragma once
#include <string>
#include <vector>

// What the checks found of an earlier install.
struct InstalledPackage {
  bool found = false;            // the package's INF in the store, or both programs
  bool entry = false;            // the Programs and Features entry exists
  std::wstring version;          // its DisplayVersion
  std::vector<std::wstring> missing;  // the parts of a complete install that are not there
};

enum class InstallPlan {
  Install,         // nothing installed: the install steps
  Upgrade,         // an older version: the uninstall steps, then the install steps
  Repair,          // this version, incomplete: the install steps again
  UpToDate,        // this version, complete: nothing changes
  NewerInstalled,  // a newer version: nothing changes
};

// The four numbers of a dotted version ("1.0.5.305"; missing parts are 0),
// each of 0 to 65535. False for a text that is no version.
bool ParseVersion(const std::wstring &text, unsigned (&parts)[4]);

// Below 0, 0 or above 0 as version a is older than, equal to or newer than b.
// A text that is no version is older than every version.
int CompareVersions(const std::wstring &a, const std::wstring &b);

// A package found without an entry is older: the first release wrote none.
InstallPlan DecideInstall(const std::wstring &ownVersion, const InstalledPackage &installed);

// The status line (ending in "\r\n") that says what the plan does; empty for
// a plain install.
std::wstring PlanLine(InstallPlan plan, const std::wstring &ownVersion,
                      const InstalledPackage &installed);
