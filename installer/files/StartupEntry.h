// installer/files/StartupEntry.h
// The tray tool's machine-wide start entry: the value "VocaroTray" under
// HKLM\Software\Microsoft\Windows\CurrentVersion\Run.
#pragma once
#include <windows.h>
#include "installer/files/PackageLayout.h"
#include "installer/system/StatusLog.h"

extern const wchar_t kRunKeyPath[];
extern const wchar_t kStartupValueName[];

// The last install step: writes the entry with the quoted tray path and starts
// the tray from the install folder. Nonzero on success.
int AddStartupEntry(InstallerLog &log, HWND owner, const PackageLayout &layout);
// Its first half: the entry alone, with the step's log line when the value
// cannot be written. Nonzero on success.
int WriteStartupValue(InstallerLog &log, const PackageLayout &layout);
// The log line of a tray that could not be started.
extern const wchar_t kTrayStartFailedLine[];
// The last uninstall step: deletes the entry. Nonzero on success.
int RemoveStartupEntry(InstallerLog &log);
