// installer/deployment/InstalledPackage.h
// What /install reads of an earlier install before it decides (the entry's
// version, which parts of a complete install are missing), and the stop of
// the running programs before a repair or an upgrade replaces their files.
#pragma once
#include <string>
#include <vector>
#include "installer/files/PackageLayout.h"
#include "installer/system/StatusLog.h"

// The entry's DisplayVersion; false when there is no entry. A missing or
// unreadable DisplayVersion is an empty text.
bool ReadInstalledVersion(std::wstring &version);

// What of a complete install is not in place, by name: each of the five
// package files and the installer copy in the install folder, the start entry
// (the Run value with the quoted tray path), and the package's INF in the
// system's INF store. Empty when all are there.
std::vector<std::wstring> MissingParts(const PackageLayout &layout);

// True when the start entry (the Run value) exists, whatever it holds.
bool StartupEntryPresent();

// True when the INF store holds a package INF (provider "orvan", class
// "MEDIA"): as an OEM INF, or under the package INF's own name.
bool PackageInfInStore(const PackageLayout &layout);

// The most processes of one name that StopPrograms stops: far more than the
// sessions of one machine run.
constexpr int kMostProgramsStopped = 256;

// Stops every running control panel and tray of the install folder's names
// (at most kMostProgramsStopped of each), then lets the window paint.
void StopPrograms(InstallerLog &log, const PackageLayout &layout);
