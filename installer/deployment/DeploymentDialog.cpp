// installer/deployment/DeploymentDialog.cpp
#include "installer/deployment/DeploymentDialog.h"

#include "framework/MessageBoxes.h"
#include "installer/system/DebugTrace.h"
#include "installer/deployment/UninstallEntry.h"
#include "resources/installer/InstallerResourceIds.h"

const wchar_t kAlreadyInstalledLine[] = L"Vocaro is installed already: nothing was changed.\r\n";
const wchar_t kNotInstalledLine[] = L"Vocaro is not installed: nothing to uninstall.\r\n";

DeploymentDialog::DeploymentDialog(InstallerAction action, bool quiet, InstallLog &log)
    : action_(action), quiet_(quiet), log_(log) {}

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
  }
}

void DeploymentDialog::ShowMessage(InstallerMessageId id, UINT icon) {
  if (id == MsgUnsupportedOs) outcome_ = InstallerOutcome::Unsupported;
  if (id == MsgOperationFailed) outcome_ = InstallerOutcome::Failed;
  if (id == MsgOperationDone) outcome_ = InstallerOutcome::Done;
  if (!quiet_) InstallerDialog::ShowMessage(id, icon);
}
