// installer/deployment/Deployment.cpp
#include "installer/deployment/Deployment.h"

#include <windows.h>
#include <initializer_list>
#include <string>
#include "framework/Application.h"
#include "framework/MessageBoxes.h"
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/RunLock.h"
#include "installer/InstallerMessages.h"
#include "installer/setup/RestartRequest.h"

namespace {

// The usage (after what was wrong, for an error): in a message box, and in
// the log when there is one.
void ShowUsage(const InstallerCommandLine &commandLine, InstallLog &log) {
  std::wstring text;
  if (!commandLine.error.empty()) text = commandLine.error + L"\r\n";
  text += kInstallerUsage;
  log.Write(text.c_str());
  if (!commandLine.quiet)
    framework::ShowMessageBox(nullptr, text.c_str(), kMessageBoxCaption,
                              MB_OK | (commandLine.error.empty() ? MB_ICONINFORMATION
                                                                 : MB_ICONEXCLAMATION));
}

// A second run while one is under way: the line in the log, and a box unless quiet.
void RefuseAnotherRun(const InstallerCommandLine &commandLine, InstallLog &log) {
  log.Write(kAnotherRunLine);
  if (!commandLine.quiet) {
    std::wstring text(kAnotherRunLine);
    text.resize(text.size() - 2);  // without its line break
    framework::ShowMessageBox(nullptr, text.c_str(), kMessageBoxCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}

// The lines a self-removal leaves in the log: what waits for the restart.
void LogPending(const SelfRemovalResult &removal, InstallLog &log) {
  for (const std::wstring *path : {&removal.pendingFile, &removal.pendingFolder}) {
    if (path->empty()) continue;
    log.EndLine();
    log.Write((L"Deleted at the next restart: " + *path + L"\r\n").c_str());
  }
  if (removal.leftFile.empty()) return;
  log.EndLine();
  log.Write((L"Not removed: " + removal.leftFile + L"\r\n").c_str());
}

}  // namespace

int RunDeployment(const InstallerCommandLine &commandLine) {
  // Held until the run ends, and claimed before the log is opened: a second
  // run changes nothing. The interactive run takes it too, and runs anyway.
  const bool operation = commandLine.action == InstallerAction::Install ||
                         commandLine.action == InstallerAction::Uninstall ||
                         commandLine.action == InstallerAction::Interactive;
  RunLock lock;
  const bool alone = !operation || lock.Claim();
  InstallLog log;
  if (!commandLine.logPath.empty()) log.Open(commandLine.logPath.c_str());
  int exitCode = EXIT_DONE;
  if (commandLine.action == InstallerAction::Usage) {
    ShowUsage(commandLine, log);
    exitCode = ExitCodeFor(InstallerOutcome::Usage, false);
  } else if (commandLine.action == InstallerAction::Error) {
    ShowUsage(commandLine, log);
    exitCode = ExitCodeFor(InstallerOutcome::BadCommandLine, false);
  } else if (!alone && commandLine.action != InstallerAction::Interactive) {
    RefuseAnotherRun(commandLine, log);
    exitCode = ExitCodeFor(InstallerOutcome::AnotherRun, false);
  } else {
    DeploymentDialog dialog(commandLine.action, commandLine.quiet, log);
    framework::Application *application = framework::Application::Current();
    if (application) application->SetMainWindow(&dialog);
    dialog.DoModal();
    if (application) application->SetMainWindow(nullptr);
    LogPending(dialog.SelfRemoval(), log);
    exitCode = ExitCodeFor(dialog.Outcome(),
                           RestartNeeded() || dialog.SelfRemoval().restartNeeded);
  }
  log.WriteResult(exitCode);
  return exitCode;
}
