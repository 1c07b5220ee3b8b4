// installer/deployment/DeploymentDialog.h
// The installer's dialog as deployment runs it: the Parts' dialog, which with
// /install or /uninstall starts that operation by itself once the checks have
// ended, with /quiet stays hidden and shows no message box, copies every
// status text into the log, writes the Programs and Features entry once the
// install's last step has succeeded and removes it with the uninstaller copy
// at the uninstall, takes the steps as DeploymentSteps has them, and tells
// how the run ended. /install compares its version with the installed one:
// an older one is removed first (the uninstall's steps, then the install's),
// an incomplete install of this version is installed again, a complete one
// or a newer one is left as it is.
#pragma once
#include <string>
#include <vector>
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/RunContext.h"
#include "installer/InstallerDialog.h"
#include "installer/deployment/SelfRemoval.h"

// The status line of an /install that finds the package installed, and of an
// /uninstall that finds none.
extern const wchar_t kAlreadyInstalledLine[];
extern const wchar_t kNotInstalledLine[];
// The line of an upgrade that finds the earlier install's start entry gone.
extern const wchar_t kStartupEntryAbsentLine[];
// The line of a run that finds another one under way.
extern const wchar_t kAnotherRunLine[];
// The status line of an install whose steps succeeded but whose entry could not be written.
extern const wchar_t kEntryFailedLine[];

class DeploymentDialog : public InstallerDialog {
 public:
  // log: borrowed, may be closed; it outlives the dialog.
  DeploymentDialog(InstallerAction action, const RunMode &mode, InstallLog &log);

  InstallerOutcome Outcome() const { return outcome_; }
  const SelfRemovalResult &SelfRemoval() const { return selfRemoval_; }
  // What the uninstall left for the deletion at the next restart, the
  // installer copy among it, in the order marked.
  const std::vector<std::wstring> &PendingAtRestart() const { return pending_; }
  // True when something of the package waits for the restart: more than
  // the uninstaller's copy moved out of the install folder.
  bool RestartNeeded() const { return selfRemoval_.restartNeeded || leftForRestart_; }
  // The line naming the step that failed; empty when none failed.
  const std::wstring &FailedStep() const { return failedStep_; }

  void AppendPlain(const wchar_t *text) override;

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  void OnChecksEnded() override;
  void OnStepSucceeded(int number) override;
  void OnStepFailed(int number) override;
  AfterOperation OnOperationEnded() override;
  int RunOperationStep(int number) override;
  void ShowMessage(InstallerMessageId id, UINT icon) override;

 private:
  // Ends the run before any operation: the line in the log and the box, a
  // box unless quiet.
  void EndWithoutOperation(InstallerOutcome outcome, const wchar_t *line);
  // /install once the checks have ended: what it finds decides what it does.
  void StartInstall();
  // The entry and the installer copy, once the install's steps have succeeded.
  bool RegisterInstall();

  InstallerAction action_;
  RunMode mode_;
  bool quiet_;
  InstallLog &log_;
  InstallerOutcome outcome_ = InstallerOutcome::Closed;
  SelfRemovalResult selfRemoval_;
  std::vector<std::wstring> pending_;
  bool leftForRestart_ = false;
  std::wstring failedStep_;
  bool removingOlder_ = false;  // an upgrade's uninstall steps run
  bool devicesRemoved_ = false;  // they have run: the headsets left the device tree
};
