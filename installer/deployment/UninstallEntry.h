// installer/deployment/UninstallEntry.h
// The package's entry in Programs and Features (Add/Remove Programs):
// HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Vocaro, written
// by the install once the files are in place, with the copy of the installer
// in the install folder that its UninstallString runs; deleted by the uninstall.
#pragma once
#include <windows.h>
#include <string>
#include "installer/files/PackageLayout.h"

extern const wchar_t kUninstallKeyPath[];   // under HKEY_LOCAL_MACHINE
extern const wchar_t kInstallerFileName[];  // "VocaroInstaller.exe"

// <install folder>VocaroInstaller.exe; false, with path empty, when it does not fit.
bool InstallerCopyPath(const PackageLayout &layout, wchar_t (&path)[MAX_PATH]);

// "\"<installer copy>\" /uninstall", with " /quiet" when quiet.
std::wstring UninstallCommand(const wchar_t *installerCopy, bool quiet);

// The size of the package files 101 to 105 and the installer copy that exist,
// in KB rounded up.
DWORD InstalledSizeKb(const PackageLayout &layout);

// Copies the running installer into the install folder (nothing to do when
// it runs from there). True when the copy is in place.
bool CopyInstaller(const PackageLayout &layout);

// Writes every value of the entry: DisplayName, DisplayVersion, Publisher,
// InstallLocation, DisplayIcon, UninstallString, QuietUninstallString (REG_SZ),
// NoModify, NoRepair and EstimatedSize (REG_DWORD). True when all were written.
bool WriteUninstallEntry(const PackageLayout &layout);
// Deletes the entry's key; true when it is gone.
bool DeleteUninstallEntry();
