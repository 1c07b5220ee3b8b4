// installer/InstallerDialog.h
// The installer's one dialog: the timed checks, then the install or
// uninstall in three timed steps, with the status log and the progress bar.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "framework/Dialog.h"
#include "framework/SubclassedControl.h"
#include "installer/InstallerEnvironment.h"
#include "installer/InstallerMessages.h"
#include "installer/files/PackageLayout.h"
#include "installer/setup/SetupHost.h"

// The four check steps: at once, then every kCheckPeriodMs.
constexpr UINT_PTR CheckTimer = 290;
constexpr UINT kCheckPeriodMs = 500;
constexpr int kCheckSteps = 4;
// The three operation steps: kFirstOperationDelayMs after the click, then
// every kOperationPeriodMs.
constexpr UINT_PTR OperationTimer = 2051;
constexpr UINT kFirstOperationDelayMs = 100;
constexpr UINT kOperationPeriodMs = 500;
constexpr int kOperationSteps = 3;
// The timers of a whole run that goes straight from the checks to its
// operation: what it waits whatever the steps themselves take.
constexpr DWORD kRunTimersMs =
    (kCheckSteps - 1) * kCheckPeriodMs + kFirstOperationDelayMs +
    (kOperationSteps - 1) * kOperationPeriodMs;

class InstallerDialog : public framework::Dialog, public SetupHost {
 public:
  // Messages in the system's language, the check on the running system.
  InstallerDialog();
  explicit InstallerDialog(const InstallerEnvironment &environment);
  ~InstallerDialog() override;

  // The status log's text so far.
  const std::wstring &Log() const { return log; }

  // SetupHost: what the steps use of the dialog.
  void AppendLog(const wchar_t *text) override;
  void PumpMessages() override;
  void AppendPlain(const wchar_t *text) override;
  void StepProgress() override;
  bool OperationStarted() const override { return operationStarted != 0; }
  void MarkDeviceFound() override { deviceFound = 1; }
  void MarkInstalled() override { installed = 1; }

 protected:
  void DoDataExchange() override;
  bool OnInitDialog() override;
  bool OnTimer(UINT_PTR id) override;
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnPaint() override;
  HICON OnQueryDragIcon() override;
  void OnOK() override;
  void OnCancel() override;

  // What a dialog built on this one may add to the flow, each a no-op here:
  // when the checks have ended with the button enabled; when operation step
  // `number` (0 to 2) has succeeded and the flow goes on.
  virtual void OnChecksEnded() {}
  virtual void OnStepSucceeded(int number) { (void)number; }
  // When the operation's third step has succeeded, before the success box:
  // the run ends as the Parts say, fails after all, or goes on with the
  // operation the dialog built on this one has started (StartOperation).
  enum class AfterOperation { End, Fail, GoOn };
  virtual AfterOperation OnOperationEnded() { return AfterOperation::End; }
  // Shows one of the messages in a message box owned by the dialog.
  virtual void ShowMessage(InstallerMessageId id, UINT icon);
  // The click on button 1001: starts the operation the button names.
  void OnActionClicked();
  // Starts the three steps of the uninstall (remove) or the install, as the
  // click does.
  void StartOperation(bool remove);
  // Runs operation step `number` (0 to 2) of the install or the uninstall;
  // nonzero when it succeeded.
  virtual int RunOperationStep(int number);
  bool PackageInstalled() const { return installed != 0; }
  bool LegacyPackage() const { return legacyPackage != 0; }
  const PackageLayout &Layout() const { return layout; }
  const InstallerMessages &Messages() const { return messages; }
  // When operation step `number` (0 to 2) has failed, before the failure box.
  virtual void OnStepFailed(int number) { (void)number; }

 private:
  void OnCheckTick();
  void OnOperationTick();
  // Runs check step 1 to 3; false when the check phase ends here.
  bool RunCheckStep(int number);
  void SetProgress(int position);
  int Progress() const;

  std::wstring log;
  framework::SubclassedControl whitePanel;  // 1004
  framework::SubclassedControl progress;    // 1003
  framework::SubclassedControl statusBox;   // 1002
  HICON icon;                               // shared: never destroyed
  InstallerMessages messages;
  int32_t step;
  PackageLayout layout;
  int32_t osSupported;
  int32_t installed;
  int32_t deviceFound;
  int32_t operationStarted;
  int32_t legacyPackage;

  InstallerEnvironment environment_;
  bool closing_ = false;  // the user closed the window while a step ran
};
