// installer/deployment/Deployment.cpp
#include "installer/deployment/Deployment.h"

#include <windows.h>
#include <string>
#include <vector>
#include "framework/Application.h"
#include "framework/MessageBoxes.h"
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/RunLock.h"
#include "installer/InstallerMessages.h"
#include "installer/setup/RestartRequest.h"
#include "resources/Version.h"

namespace {

const wchar_t kLogFailedText[] = L"The log file cannot be written, so nothing was changed:\r\n";

// The usage (after what was wrong, for an error): in a message box unless
// quiet, and in the log when there is one.
void ShowUsage(const std::wstring &error, bool quiet, InstallLog &log) {
  std::wstring text;
  if (!error.empty()) text = error + L"\r\n";
  text += kInstallerUsage;
  log.Write(text.c_str());
  if (!quiet)
    framework::ShowMessageBox(nullptr, text.c_str(), kMessageBoxCaption,
                              MB_OK | (error.empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

// Opens the log and writes its header; false when either fails.
bool StartLog(const std::wstring &path, const RunContext &context, InstallLog &log) {
  if (!log.Open(path.c_str())) return false;
  SYSTEMTIME now;
  GetLocalTime(&now);
  return log.Write(LogHeaderLines(L"" VOCARO_VERSION_TEXT, now, context.account.c_str(),
                                  GetCommandLineW()).c_str());
}

// A second run while one is under way: the line in the log, and a box unless quiet.
void RefuseAnotherRun(bool quiet, InstallLog &log) {
  log.Write(kAnotherRunLine);
  if (!quiet) {
    std::wstring text(kAnotherRunLine);
    text.resize(text.size() - 2);  // without its line break
    framework::ShowMessageBox(nullptr, text.c_str(), kMessageBoxCaption, MB_OK | MB_ICONEXCLAMATION);
  }
}

// The lines the end of an uninstall leaves in the log: what waits for the
// restart, and an installer copy that stays.
void LogPending(const std::vector<std::wstring> &pending, const SelfRemovalResult &removal,
                InstallLog &log) {
  for (const std::wstring &path : pending) {
    log.EndLine();
    log.Write((L"Deleted at the next restart: " + path + L"\r\n").c_str());
  }
  if (removal.leftFile.empty()) return;
  log.EndLine();
  log.Write((L"Not removed: " + removal.leftFile + L"\r\n").c_str());
}

}  // namespace

int RunDeployment(const InstallerCommandLine &commandLine, const RunContext &context) {
  const RunMode mode = ModeFor(commandLine, context);
  // Held until the run ends, and claimed before the log is opened: a second
  // run changes nothing. The interactive run takes it too, and runs anyway.
  const bool operation = commandLine.action == InstallerAction::Install ||
                         commandLine.action == InstallerAction::Uninstall ||
                         commandLine.action == InstallerAction::Interactive;
  RunLock lock;
  const bool alone = !operation || lock.Claim();
  InstallLog log;
  // A command-line error is told even without its log; any other run
  // changes nothing without the log it was asked to write.
  // A second run's log may be the first one's, which that run holds.
  if (!commandLine.logPath.empty() && !StartLog(commandLine.logPath, context, log) &&
      commandLine.action != InstallerAction::Error && alone) {
    if (!mode.quiet)
      framework::ShowMessageBox(nullptr, (kLogFailedText + commandLine.logPath).c_str(),
                                kMessageBoxCaption, MB_OK | MB_ICONEXCLAMATION);
    return ExitCodeFor(InstallerOutcome::LogFailed, false);
  }
  int exitCode = EXIT_DONE;
  if (commandLine.action == InstallerAction::Usage) {
    ShowUsage(L"", mode.quiet, log);
    exitCode = ExitCodeFor(InstallerOutcome::Usage, false);
  } else if (commandLine.action == InstallerAction::Error || mode.refused) {
    ShowUsage(mode.refused ? kNoWindowStationError : commandLine.error, mode.quiet, log);
    exitCode = ExitCodeFor(InstallerOutcome::BadCommandLine, false);
  } else if (!alone && commandLine.action != InstallerAction::Interactive) {
    RefuseAnotherRun(mode.quiet, log);
    exitCode = ExitCodeFor(InstallerOutcome::AnotherRun, false);
  } else {
    DeploymentDialog dialog(commandLine.action, mode, log);
    framework::Application *application = framework::Application::Current();
    if (application) application->SetMainWindow(&dialog);
    dialog.DoModal();
    if (application) application->SetMainWindow(nullptr);
    LogPending(dialog.PendingAtRestart(), dialog.SelfRemoval(), log);
    if (!dialog.FailedStep().empty()) {
      log.EndLine();
      log.Write(dialog.FailedStep().c_str());
    }
    exitCode = ExitCodeFor(dialog.Outcome(), RestartNeeded() || dialog.RestartNeeded());
  }
  log.WriteResult(exitCode);
  return exitCode;
}
