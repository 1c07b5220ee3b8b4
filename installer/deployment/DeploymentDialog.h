// installer/deployment/DeploymentDialog.h
// The installer's dialog as deployment runs it: the Parts' dialog, which with
// /install or /uninstall starts that operation by itself once the checks have
// ended, with /quiet stays hidden and shows no message box, copies every
// status text into the log, writes the Programs and Features entry after the
// install's files and removes it with the uninstaller copy at the uninstall,
// takes the steps as DeploymentSteps has them, and tells how the run ended.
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
  int RunOperationStep(int number) override;
  void ShowMessage(InstallerMessageId id, UINT icon) override;

 private:
  // Ends the run before any operation: the line in the log and the box, a
  // box unless quiet.
  void EndWithoutOperation(InstallerOutcome outcome, const wchar_t *line);

  InstallerAction action_;
  RunMode mode_;
  bool quiet_;
  InstallLog &log_;
  InstallerOutcome outcome_ = InstallerOutcome::Closed;
  SelfRemovalResult selfRemoval_;
  std::vector<std::wstring> pending_;
  bool leftForRestart_ = false;
  std::wstring failedStep_;
};
