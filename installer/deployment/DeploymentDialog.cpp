// installer/deployment/DeploymentDialog.cpp
#include "installer/deployment/DeploymentDialog.h"

#include "framework/MessageBoxes.h"
#include "installer/deployment/DeploymentSteps.h"
#include "installer/files/PackageExtractor.h"
#include <shlwapi.h>
#include <initializer_list>
#include "installer/system/DebugTrace.h"
#include "installer/deployment/UninstallEntry.h"
#include "resources/installer/InstallerResourceIds.h"

const wchar_t kAlreadyInstalledLine[] = L"Vocaro is installed already: nothing was changed.\r\n";
const wchar_t kNotInstalledLine[] = L"Vocaro is not installed: nothing to uninstall.\r\n";

DeploymentDialog::DeploymentDialog(InstallerAction action, const RunMode &mode, InstallLog &log)
    : action_(action), mode_(mode), quiet_(mode.quiet), log_(log) {}

void DeploymentDialog::AppendPlain(const wchar_t *text) {
  InstallerDialog::AppendPlain(text);
  log_.Write(text);
}

bool DeploymentDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  // A quiet run refuses every show.
  if (message == WM_WINDOWPOSCHANGING && quiet_) RefuseShow(lParam);
  return InstallerDialog::OnMessage(message, wParam, lParam, result);
}

// Runs as the checks end with the button enabled: /install and /uninstall
// take the operation they name, or end the run when there is nothing to do.
void DeploymentDialog::OnChecksEnded() {
  if (action_ == InstallerAction::Install && PackageInstalled()) {
    EndWithoutOperation(InstallerOutcome::AlreadyInstalled, kAlreadyInstalledLine);
  } else if (action_ == InstallerAction::Uninstall && !PackageInstalled()) {
    EndWithoutOperation(InstallerOutcome::NotInstalled, kNotInstalledLine);
  } else if (action_ == InstallerAction::Install || action_ == InstallerAction::Uninstall) {
    OnActionClicked();
  }
}

void DeploymentDialog::EndWithoutOperation(InstallerOutcome outcome, const wchar_t *line) {
  EnableWindow(Item(ID_ACTION_BUTTON), FALSE);
  AppendLog(line);
  outcome_ = outcome;
  if (!quiet_) {
    std::wstring text(line);
    text.resize(text.size() - 2);  // without its line break
    framework::ShowMessageBox(Handle(), text.c_str(), kMessageBoxCaption, MB_OK | MB_ICONINFORMATION);
  }
  EndDialog(outcome == InstallerOutcome::AlreadyInstalled ? IDOK : IDCANCEL);
}

// The entry comes once the install's files are in place; at the uninstall it
// goes with the installer copy once the package files are deleted.
void DeploymentDialog::OnStepSucceeded(int number) {
  if (!PackageInstalled() && number == 0) {
    if (!CopyInstaller(Layout()) || !WriteUninstallEntry(Layout()))
      DebugTrace(L"the Programs and Features entry could not be written");
  } else if (PackageInstalled() && number == 1) {
    selfRemoval_ = RemoveUninstaller(Layout());
    for (const std::wstring *path : {&selfRemoval_.pendingFile, &selfRemoval_.pendingFolder})
      if (!path->empty()) pending_.push_back(*path);
    if (action_ == InstallerAction::Interactive) return;
    // A folder still there waits for the restart, unless the copy's wait has it already.
    wchar_t folder[MAX_PATH];
    lstrcpynW(folder, Layout().installFolder, MAX_PATH);
    PathRemoveBackslashW(folder);
    const size_t before = pending_.size();
    if (lstrcmpiW(selfRemoval_.pendingFolder.c_str(), folder) != 0 &&
        !MarkInstallFolderLeft(Layout(), pending_))
      DebugTrace(L"the install folder can neither be removed nor marked for the restart");
    if (pending_.size() > before) leftForRestart_ = true;
  }
}

void DeploymentDialog::OnStepFailed(int number) {
  failedStep_ = FailedStepLine(PackageInstalled(), number + 1);
}

// The steps a deployment run takes otherwise; the rest as the dialog has them.
// The interactive run keeps the dialog's steps, but for a tray nobody would get.
int DeploymentDialog::RunOperationStep(int number) {
  const bool deployment = action_ != InstallerAction::Interactive;
  if (PackageInstalled()) {
    if (deployment && number == 1) {
      const size_t before = pending_.size();
      const int result = RemoveProgramFilesUnattended(*this, Layout(), pending_);
      leftForRestart_ = pending_.size() > before;
      return result;
    }
    if (deployment && number == 2) return RemoveStartupEntryUnattended(*this);
  } else if (number == 0 && mode_.quiet) {
    return ExtractPackage(*this, Layout(), LegacyPackage(), PackageLibrary(), nullptr, WriteAll,
                          StartToolWithoutUi);
  } else if (number == 2 && (mode_.quiet || !mode_.startTray)) {
    return AddStartupEntryUnattended(*this, Layout(), mode_);
  }
  return InstallerDialog::RunOperationStep(number);
}

void DeploymentDialog::ShowMessage(InstallerMessageId id, UINT icon) {
  if (id == MsgUnsupportedOs) outcome_ = InstallerOutcome::Unsupported;
  if (id == MsgOperationFailed) outcome_ = InstallerOutcome::Failed;
  if (id == MsgOperationDone) outcome_ = InstallerOutcome::Done;
  if (!quiet_) InstallerDialog::ShowMessage(id, icon);
}
