// installer/deployment/DeploymentDialog.cpp
#include "installer/deployment/DeploymentDialog.h"

#include "framework/MessageBoxes.h"
#include <initializer_list>
#include "installer/deployment/DeploymentSteps.h"
#include "installer/deployment/InstallDecision.h"
#include "installer/deployment/InstalledPackage.h"
#include "installer/files/PackageExtractor.h"
#include "installer/deployment/UninstallEntry.h"
#include "installer/setup/DeviceRescan.h"
#include "installer/system/DebugTrace.h"
#include "resources/Version.h"
#include "resources/installer/InstallerResourceIds.h"

const wchar_t kAlreadyInstalledLine[] = L"Vocaro is installed already: nothing was changed.\r\n";
const wchar_t kNotInstalledLine[] = L"Vocaro is not installed: nothing to uninstall.\r\n";
const wchar_t kStartupEntryAbsentLine[] = L"The start entry was removed already.\r\n";
const wchar_t kAnotherRunLine[] =
    L"Another run of the installer is under way: nothing was changed.\r\n";
const wchar_t kEntryFailedLine[] =
    L"The installer copy or the Programs and Features entry could not be written.\r\n";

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
  if (action_ == InstallerAction::Install) {
    StartInstall();
  } else if (action_ == InstallerAction::Uninstall && !PackageInstalled()) {
    EndWithoutOperation(InstallerOutcome::NotInstalled, kNotInstalledLine);
  } else if (action_ == InstallerAction::Uninstall) {
    OnActionClicked();
  }
}

void DeploymentDialog::StartInstall() {
  const std::wstring ownVersion = L"" VOCARO_VERSION_TEXT;
  InstalledPackage installed;
  installed.found = PackageInstalled();
  installed.entry = ReadInstalledVersion(installed.version);
  if (installed.entry) installed.missing = MissingParts(Layout());
  const InstallPlan plan = DecideInstall(ownVersion, installed);
  const std::wstring line = PlanLine(plan, ownVersion, installed);
  switch (plan) {
    case InstallPlan::UpToDate:
      EndWithoutOperation(InstallerOutcome::AlreadyInstalled, line.c_str());
      return;
    case InstallPlan::NewerInstalled:
      EndWithoutOperation(InstallerOutcome::NewerInstalled, line.c_str());
      return;
    case InstallPlan::Install: break;
    case InstallPlan::Upgrade:
    case InstallPlan::Repair:
      AppendLog(line.c_str());
      // What is changed now has no entry until the install's steps succeed.
      DeleteUninstallEntry();
      StopPrograms(*this, Layout());
      break;
  }
  removingOlder_ = plan == InstallPlan::Upgrade;
  StartOperation(removingOlder_);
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

// At the uninstall the entry goes with the installer copy once the package
// files are deleted; an upgrade keeps the copy for the install that follows.
void DeploymentDialog::OnStepSucceeded(int number) {
  if (!PackageInstalled() || number != 1 || removingOlder_) return;
  selfRemoval_ = RemoveUninstaller(Layout());
  for (const std::wstring *path : {&selfRemoval_.pendingFile, &selfRemoval_.pendingFolder})
    if (!path->empty()) pending_.push_back(*path);
  if (action_ == InstallerAction::Interactive) return;
  // A folder still there waits for the restart, unless the copy's wait has it already.
  const size_t before = pending_.size();
  if (!MarkInstallFolderLeft(Layout(), pending_))
    DebugTrace(L"the install folder can neither be removed nor marked for the restart");
  if (pending_.size() > before) leftForRestart_ = true;
}

// The entry comes once the install's last step has succeeded, so that a
// failed or closed install leaves none and the next /install repairs it.
DeploymentDialog::AfterOperation DeploymentDialog::OnOperationEnded() {
  if (removingOlder_) {
    removingOlder_ = false;
    devicesRemoved_ = true;
    // The removal's "Del" texts end without a line break.
    if (!Log().empty() && Log().back() != L'\n') AppendPlain(L"\r\n");
    StartOperation(false);
    return AfterOperation::GoOn;
  }
  if (PackageInstalled() || RegisterInstall()) return AfterOperation::End;
  AppendLog(kEntryFailedLine);
  return AfterOperation::Fail;
}

void DeploymentDialog::OnStepFailed(int number) {
  failedStep_ = FailedStepLine(PackageInstalled(), number + 1);
}

// The steps a deployment run takes otherwise; the rest as the dialog has them.
// The interactive run keeps the dialog's steps, but for a tray nobody would
// get. An upgrade's removal marks nothing for the restart: the install that
// follows puts its files where the old ones were.
int DeploymentDialog::RunOperationStep(int number) {
  const bool deployment = action_ != InstallerAction::Interactive;
  if (PackageInstalled()) {
    if (deployment && number == 1) {
      const size_t before = pending_.size();
      const int result =
          RemoveProgramFilesUnattended(*this, Layout(), removingOlder_ ? nullptr : &pending_);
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
  const int result = InstallerDialog::RunOperationStep(number);
  // The removal took attached headsets out of the device tree, so the driver
  // update found none: once the new INF is in the store, Plug and Play is asked
  // to look again, finds them as new devices and gives them its driver.
  if (devicesRemoved_ && number == 1 && result && !RescanDevices())
    DebugTrace(L"Vocaro: the device tree could not be enumerated again");
  return result;
}

bool DeploymentDialog::RegisterInstall() {
  return CopyInstaller(Layout()) && WriteUninstallEntry(Layout());
}

void DeploymentDialog::ShowMessage(InstallerMessageId id, UINT icon) {
  if (id == MsgUnsupportedOs) outcome_ = InstallerOutcome::Unsupported;
  if (id == MsgOperationFailed) outcome_ = InstallerOutcome::Failed;
  if (id == MsgOperationDone) outcome_ = InstallerOutcome::Done;
  if (!quiet_) InstallerDialog::ShowMessage(id, icon);
}
