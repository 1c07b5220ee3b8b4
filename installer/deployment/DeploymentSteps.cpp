#include "installer/deployment/DeploymentSteps.h"

#include <shlwapi.h>
#include "installer/deployment/DeploymentDialog.h"
#include "installer/deployment/InstalledPackage.h"
#include "installer/files/ProgramControl.h"
#include "installer/files/ProgramFilesRemoval.h"
#include "installer/files/StartupEntry.h"

namespace {

void LogStartError(InstallerLog &log, const wchar_t *program, DWORD error) {
  log.AppendLog((std::wstring(program) + L" could not be started: error " +
                 std::to_wstring(error) + L"\r\n").c_str());
}

bool DeleteAtRestart(const wchar_t *path, std::vector<std::wstring> &pending) {
  if (!MoveFileExW(path, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) return false;
  pending.push_back(path);
  return true;
}

}  // namespace

bool StartToolWithoutUi(InstallerLog &log, const wchar_t *tool, const wchar_t *parameters) {
  DWORD error = 0;
  if (RunProgramWithoutUi(tool, parameters, nullptr, SW_HIDE, error)) return true;
  LogStartError(log, tool, error);
  return false;
}

int AddStartupEntryUnattended(InstallerLog &log, const PackageLayout &layout, const RunMode &mode) {
  if (!WriteStartupValue(log, layout)) return 0;
  if (!mode.startTray) {
    log.AppendLog(kTrayAtNextLogonLine);
    return 1;
  }
  DWORD error = 0;
  if (RunProgramWithoutUi(layout.trayPath, nullptr, layout.installFolder, SW_SHOWNORMAL, error))
    return 1;
  log.AppendLog(kTrayStartFailedLine);
  LogStartError(log, layout.trayPath, error);
  return 0;
}

int RemoveProgramFilesUnattended(InstallerLog &log, const PackageLayout &layout,
                                 std::vector<std::wstring> *pending) {
  // Every copy, in every session: one left running keeps its file.
  StopPrograms(log, layout);
  Sleep(kProgramStopWaitMs);
  log.PumpMessages();
  int result = 1;
  for (int id = PKG_INF; id <= PKG_TRAY; ++id) {
    const wchar_t *path = layout.FilePath(id);
    if (!path || !PathFileExistsW(path) || DeleteFileW(path) || !pending) continue;
    if (DeleteAtRestart(path, *pending)) continue;
    log.AppendLog((std::wstring(L"Cannot delete ") + path + L"\r\n").c_str());
    result = 0;
  }
  return result;
}

bool MarkInstallFolderLeft(const PackageLayout &layout, std::vector<std::wstring> &pending) {
  wchar_t folder[MAX_PATH];
  lstrcpynW(folder, layout.installFolder, MAX_PATH);
  PathRemoveBackslashW(folder);
  for (const std::wstring &path : pending)
    if (lstrcmpiW(path.c_str(), folder) == 0) return true;
  if (!folder[0] || !PathFileExistsW(folder) || RemoveDirectoryW(folder)) return true;
  return DeleteAtRestart(folder, pending);
}

int RemoveStartupEntryUnattended(InstallerLog &log) {
  if (StartupEntryPresent()) return RemoveStartupEntry(log);
  log.AppendLog(kStartupEntryAbsentLine);
  return 1;
}
