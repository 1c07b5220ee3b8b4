// installer/deployment/DeploymentSteps.h
// The operation steps where a deployment run takes them otherwise than the
// dialog: nothing started can show a box that nobody sees, the tray is left
// to the next logon when no user is there to have it, and an uninstall
// stops every copy of the programs and says what it could not delete.
#pragma once
#include <string>
#include <vector>
#include "installer/deployment/RunContext.h"
#include "installer/files/PackageLayout.h"
#include "installer/system/StatusLog.h"

// The certificate tool started hidden without the shell's error box; a start
// that fails logs the tool and the error code.
bool StartToolWithoutUi(InstallerLog &log, const wchar_t *tool, const wchar_t *parameters);

// Install step 3 of a deployment run: the start entry, then the tray started
// without the shell's error box (a failure logs its error code and fails the
// step), or, when mode says not to start it, the line that it starts at the
// next logon. Nonzero on success.
int AddStartupEntryUnattended(InstallerLog &log, const PackageLayout &layout, const RunMode &mode);

// Uninstall step 2 of a deployment run: stops every running control panel
// and tray, then deletes the package files; a file that cannot be deleted is
// marked for deletion at the next restart and added to pending (with no
// pending it stays). Nonzero unless a file can neither be deleted nor marked
// (it is then logged).
int RemoveProgramFilesUnattended(InstallerLog &log, const PackageLayout &layout,
                                 std::vector<std::wstring> *pending);

// The install folder, when it is still there after the uninstall (a file in
// it waits for the restart, another process works in it) and is not marked
// yet: marked for deletion at the next restart and added to pending. True
// unless it stays and cannot be marked.
bool MarkInstallFolderLeft(const PackageLayout &layout, std::vector<std::wstring> &pending);

// Uninstall step 3 of a deployment run: a start entry that is gone already
// counts as removed, with kStartupEntryAbsentLine.
int RemoveStartupEntryUnattended(InstallerLog &log);
