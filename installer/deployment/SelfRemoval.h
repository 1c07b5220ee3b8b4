// installer/deployment/SelfRemoval.h
// The end of an uninstall: the Programs and Features entry and the
// installer's copy in the install folder go, and then the folder. An
// uninstall started from that copy cannot delete its own running program
// file; as Windows' own uninstallers do, it moves the file out into a private
// folder under the temporary folder (a running program can be renamed on its
// volume) and marks that file and folder for deletion at the next restart.
// Only when the move fails do the copy (renamed in the install folder to a
// name no install uses) and the install folder wait for the restart
// themselves: then the package is not gone before it, and a restart is needed.
#pragma once
#include <string>
#include "installer/files/PackageLayout.h"

struct SelfRemovalResult {
  // What was only marked for deletion at the next restart, in the order
  // marked (MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT).
  std::wstring pendingFile, pendingFolder;
  bool restartNeeded = false;  // the install folder waits for the restart
  // The copy, when it could neither move out nor be renamed: it stays.
  std::wstring leftFile;
};

// Deletes the entry and the installer copy (moved out first when it is the
// running program) and removes the install folder when that leaves it empty.
SelfRemovalResult RemoveUninstaller(const PackageLayout &layout);

// True when the running program is the installer copy of the install folder.
bool RunningFromInstallFolder(const PackageLayout &layout);
