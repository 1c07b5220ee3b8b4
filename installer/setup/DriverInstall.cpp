// installer/setup/DriverInstall.cpp
#include "installer/setup/DriverInstall.h"

#include <newdev.h>
#include <setupapi.h>
#include "core/LoadedModule.h"
#include "core/TextConversion.h"
#include "installer/system/AnsiText.h"
#include "installer/setup/RestartRequest.h"
#include "installer/setup/SetupMatch.h"
#include "installer/setup/SetupTypes.h"
#include "installer/system/SystemLibrary.h"

namespace {

typedef BOOL(WINAPI *UpdateDriverProc)(HWND, LPCSTR, LPCSTR, DWORD, PBOOL);

// The ANSI full path of a wide path, or false when it needs more than 260 bytes.
bool FullAnsiPath(const wchar_t *path, char (&full)[kAnsiPathBytes]) {
  char ansi[kAnsiPathBytes];
  if (WideToAnsi(path, ansi, sizeof ansi) != 0 || ansi[0] == 0) return false;
  DWORD length = GetFullPathNameA(ansi, sizeof full, full, nullptr);
  return length != 0 && length < sizeof full;
}

}  // namespace

int CopyOemInf(const wchar_t *infPath, wchar_t *copyPath, DWORD capacity) {
  char full[kAnsiPathBytes];
  if (!FullAnsiPath(infPath, full)) return SETUP_FAILED;
  char copy[kAnsiPathBytes] = {};
  if (!SetupCopyOEMInfA(full, nullptr, SPOST_PATH, 0, copy, sizeof copy, nullptr, nullptr))
    return SETUP_FAILED;
  if (copyPath && capacity > 0 && !ToWide(copy, copyPath, static_cast<int>(capacity)))
    copyPath[0] = 0;
  return SETUP_SUCCESS;
}

int UpdateDriver(const wchar_t *hardwareId, const wchar_t *infPath) {
  LoadedModule newdev(LoadSystemLibrary(L"newdev.dll"));
  if (!newdev.Valid()) return SETUP_FAILED;
  UpdateDriverProc update = reinterpret_cast<UpdateDriverProc>(
      reinterpret_cast<void *>(GetProcAddress(newdev.Get(), "UpdateDriverForPlugAndPlayDevicesA")));
  if (!update) return SETUP_FAILED;

  char id[kAnsiPathBytes];
  char full[kAnsiPathBytes];
  if (WideToAnsi(hardwareId, id, sizeof id) != 0 || !FullAnsiPath(infPath, full))
    return SETUP_FAILED;
  BOOL restart = FALSE;
  if (!update(nullptr, id, full, INSTALLFLAG_FORCE, &restart)) return SETUP_FAILED;
  return restart ? SETUP_RESTART : SETUP_SUCCESS;
}

int InstallDriver(const wchar_t *infPath, bool deviceFound) {
  wchar_t copy[MAX_PATH] = {};
  if (CopyOemInf(infPath, copy, MAX_PATH) != SETUP_SUCCESS) return 0;
  // The update is given the INF beside its driver files, not the store copy:
  // the function wants the INF on its distribution media, never in the
  // system's INF folder (Wine then looks for Vocaro.sys there, for ever).
  // A failed update or a restart request leaves the step successful: Windows
  // picks the driver from the store when the device is attached. A restart
  // request goes to the exit code only.
  if (deviceFound)
    for (const wchar_t *id : kSupportedHardwareIds) NoteSetupResult(UpdateDriver(id, infPath));
  return 1;
}
