// installer/files/ProgramFilesRemoval.cpp
#include "installer/files/ProgramFilesRemoval.h"

#include <shlwapi.h>
#include "installer/files/ProgramControl.h"

int RemoveProgramFiles(InstallerLog &log, const PackageLayout &layout) {
  // Stopped by their package file names, the control panel first.
  static const int kPrograms[] = {PKG_CONTROL_PANEL, PKG_TRAY};
  for (int id : kPrograms) {
    KillProcessByName(layout.FileName(id));
    Sleep(kProgramStopWaitMs);
    log.PumpMessages();
  }
  for (int id = PKG_INF; id <= PKG_TRAY; ++id) {
    const wchar_t *path = layout.FilePath(id);
    if (path && PathFileExistsW(path)) DeleteFileW(path);
  }
  RemoveDirectoryW(layout.installFolder);
  return 1;
}
