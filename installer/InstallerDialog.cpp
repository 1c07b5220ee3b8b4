// installer/InstallerDialog.cpp
#include "installer/InstallerDialog.h"

#include <commctrl.h>
#include "framework/MessageBoxes.h"
#include "framework/Module.h"
#include "installer/setup/DriverInstall.h"
#include "installer/files/PackageExtractor.h"
#include "installer/files/ProgramFilesRemoval.h"
#include "installer/setup/DriverRemoval.h"
#include "installer/setup/SetupEnum.h"
#include "installer/setup/SetupVisitor.h"
#include "installer/files/StartupEntry.h"
#include "resources/installer/InstallerResourceIds.h"

namespace {
// Drives the installer from two timers on the dialog's thread. The check timer takes step from 0
// to 4 and collects osSupported, installed and deviceFound, then the button is enabled. A click
// sets step back to 0 and starts the operation timer, whose three steps uninstall or install
// depending on installed. Each tick stops its timer before working and sets it again only after
// the step returns, because a step may pump messages. The step functions report back through the
// SetupHost methods.
constexpr int kPanelWidth = 120;  // pixels of the white panel under the logo
// Four check steps of 25 fill the bar to 100.
constexpr int kProgressPerStep = 25;
}  // namespace

InstallerDialog::InstallerDialog() : InstallerDialog(SystemEnvironment()) {}

// Only the language is used at once; the environment is kept because check step 1 calls its two
// functions later.
InstallerDialog::InstallerDialog(const InstallerEnvironment &environment)
    : Dialog(IDD_INSTALLER),
      icon(framework::LoadSharedIcon(IDR_MAINFRAME)),
      messages(environment.language),
      step(0),
      layout(),
      osSupported(0),
      installed(0),
      deviceFound(0),
      operationStarted(0),
      legacyPackage(0),
      environment_(environment) {}

InstallerDialog::~InstallerDialog() = default;

void InstallerDialog::DoDataExchange() {
  BindControl(ID_WHITE_PANEL, whitePanel);
  BindControl(ID_PROGRESS, progress);
  BindControl(ID_STATUS_BOX, statusBox);
}

bool InstallerDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(icon, true);
  SetIcon(icon, false);
  SetDlgItemTextW(Handle(), ID_STATUS_GROUP, messages.Text(MsgProcessStatus).c_str());
  RECT client = ClientRect();
  whitePanel.SetWindowPos(nullptr, 0, 0, kPanelWidth, client.bottom - client.top,
                          SWP_NOZORDER | SWP_NOACTIVATE);
  step = 0;
  osSupported = installed = deviceFound = operationStarted = legacyPackage = 0;
  // The first check runs from the message loop, after this method has returned.
  SetTimer(CheckTimer, 0);
  return true;
}

bool InstallerDialog::OnTimer(UINT_PTR id) {
  if (id == CheckTimer) {
    OnCheckTick();
    return true;
  }
  if (id == OperationTimer) {
    OnOperationTick();
    return true;
  }
  return false;
}

bool InstallerDialog::OnCommand(UINT id, UINT code, HWND) {
  if (id == ID_ACTION_BUTTON && code == BN_CLICKED) {
    OnActionClicked();
    return true;
  }
  return false;
}

bool InstallerDialog::OnPaint() { return PaintMinimisedIcon(icon); }

HICON InstallerDialog::OnQueryDragIcon() { return icon; }

// Enter, Esc, the close box: the dialog ends once the running step has
// returned, and no later step starts.
void InstallerDialog::OnOK() {
  // Set before the dialog ends, so that a tick still waiting for its step to return sees it and
  // sets no further timer.
  closing_ = true;
  Dialog::OnOK();
}

void InstallerDialog::OnCancel() {
  closing_ = true;
  Dialog::OnCancel();
}

void InstallerDialog::OnCheckTick() {
  KillTimer(CheckTimer);
  if (step >= 1 && step <= 3 && !RunCheckStep(step)) return;
  ++step;
  SetProgress(step * kProgressPerStep);
  if (closing_) return;
  if (step < kCheckSteps) {
    SetTimer(CheckTimer, kCheckPeriodMs);
    return;
  }
  SetDlgItemTextW(Handle(), ID_ACTION_BUTTON,
                  messages.Text(installed ? MsgUninstall : MsgInstall).c_str());
  EnableWindow(Item(ID_ACTION_BUTTON), TRUE);
  OnChecksEnded();
}

bool InstallerDialog::RunCheckStep(int number) {
  // The null machine name stands for the local computer.
  SetupContext context = {nullptr, static_cast<SetupHost *>(this)};
  switch (number) {
    case 1: {
      const OsCheck check = CheckOperatingSystem(environment_.osVersionCode(),
                                                 environment_.isWow64());
      osSupported = check.osSupported ? 1 : 0;
      legacyPackage = check.legacyPackage ? 1 : 0;
      AppendPlain(messages.Format(MsgCheckVersion, check.description).c_str());
      AppendLog(messages.Format(MsgCheckOs, osSupported ? kCheckOk : kCheckFail).c_str());
      return true;
    }
    case 2:
      // Tested one tick after the check itself, so the log shows the version and the failure
      // before the message box opens.
      if (!osSupported) {
        ShowMessage(MsgUnsupportedOs, MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return false;
      }
      EnumOemInfs(VisitSetupItem, &context);
      // Either sign is enough: a flag set through MarkInstalled during the enumeration is kept
      // even when the program files are gone.
      if (!installed) installed = ProgramFilesPresent(layout) ? 1 : 0;
      AppendLog(messages.Format(MsgCheckPackage, installed ? kPackageInstalled : kPackageMissing)
                    .c_str());
      return true;
    case 3:
      EnumDevices(true, VisitSetupItem, &context);
      AppendLog(messages.Format(MsgCheckDevice, deviceFound ? kDeviceFound : kDeviceMissing)
                    .c_str());
      return true;
  }
  return true;
}

void InstallerDialog::OnActionClicked() {
  if (operationStarted) return;
  StartOperation(installed != 0);
}

void InstallerDialog::StartOperation(bool remove) {
  installed = remove ? 1 : 0;
  EnableWindow(Item(ID_ACTION_BUTTON), FALSE);
  SetTimer(OperationTimer, kFirstOperationDelayMs);
  step = 0;
  operationStarted = 1;
  AppendLog(messages.Format(MsgInstalling, kInstallingTail).c_str());
}

void InstallerDialog::OnOperationTick() {
  KillTimer(OperationTimer);
  int succeeded = RunOperationStep(step);
  ++step;
  SetProgress(step * kProgressPerStep);
  if (closing_) return;
  if (succeeded) OnStepSucceeded(step - 1);
  if (succeeded && step == kOperationSteps) {
    const AfterOperation after = OnOperationEnded();
    if (after == AfterOperation::GoOn) return;
    succeeded = after == AfterOperation::End;
  }
  if (step < kOperationSteps && succeeded) SetTimer(OperationTimer, kOperationPeriodMs);
  if (!succeeded) {
    OnStepFailed(step - 1);
    ShowMessage(MsgOperationFailed, MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
    return;
  }
  if (step == kOperationSteps) {
    SetProgress(100);
    ShowMessage(MsgOperationDone, MB_ICONINFORMATION);
    EndDialog(IDOK);
  }
}

int InstallerDialog::RunOperationStep(int number) {
  if (installed) {
    if (number == 0) return RemoveDriver(*this);
    if (number == 1) return RemoveProgramFiles(*this, layout);
    return RemoveStartupEntry(*this);
  }
  // The order matters: InstallDriver is given layout.infPath only after ExtractPackage has
  // succeeded.
  if (number == 0) return ExtractPackage(*this, layout, legacyPackage != 0);
  if (number == 1) return InstallDriver(layout.infPath, deviceFound != 0);
  return AddStartupEntry(*this, Handle(), layout);
}

void InstallerDialog::AppendLog(const wchar_t *text) {
  AppendPlain(text);
  // Replacing the text returns the view to the top. Scrolling by the full line count is more than
  // needed, and the edit control stops at the last line.
  const LRESULT lines = statusBox.Send(EM_GETLINECOUNT, 0, 0);
  statusBox.Send(EM_LINESCROLL, 0, lines);
}

// The control is given the whole log each time; a null text adds nothing and only refreshes it.
void InstallerDialog::AppendPlain(const wchar_t *text) {
  if (text) log += text;
  statusBox.SetText(log.c_str());
}

// Empties the thread's queue without waiting. Timer ticks, clicks and the close box are therefore
// handled inside the running step, which is why the ticks stop their timers first and test
// closing_ afterwards.
void InstallerDialog::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Counts on from the position the control itself holds; no separate counter is kept.
void InstallerDialog::StepProgress() { SetProgress(Progress() + 1); }

void InstallerDialog::SetProgress(int position) { progress.Send(PBM_SETPOS, position, 0); }

int InstallerDialog::Progress() const {
  return static_cast<int>(progress.Send(PBM_GETPOS, 0, 0));
}

void InstallerDialog::ShowMessage(InstallerMessageId id, UINT icon) {
  framework::ShowMessageBox(Handle(), messages.Text(id).c_str(), kMessageBoxCaption,
                            MB_OK | icon);
}
