// installer/files/PackageLayout.cpp
#include "installer/files/PackageLayout.h"

#include <shlobj.h>
#include <shlwapi.h>

#include "core/Paths.h"
#include "installer/system/DebugTrace.h"
#include "installer/files/ImageFileCheck.h"
#include "installer/system/SystemFolders.h"

namespace {

// The resource library of the process: loaded by the first layout, never freed.
HMODULE g_packageLibrary = nullptr;

}  // namespace

const wchar_t *PackageFileName(int id, bool legacyInf) {
  switch (id) {
    case PKG_INF: return legacyInf ? L"QX4410_2000XP.inf" : L"Vocaro_Vista7.inf";
    case PKG_CATALOG: return L"vocaro.cat";
    case PKG_DRIVER: return L"Vocaro.sys";
    case PKG_CONTROL_PANEL: return L"VocaroCPL.exe";
    case PKG_TRAY: return L"VocaroTray.exe";
    case PKG_CERT_TOOL: return L"CertMgr.exe";
    case PKG_CERTIFICATE: return L"orvancodesign.cer";
  }
  return nullptr;
}

const wchar_t *PackageLibraryName(OsVersionCode code, bool wow64) {
  if (code < OS_VISTA) return L"VocaroRes2000XP.dll";
  return wow64 ? L"VocaroResVista7x64.dll" : L"VocaroResVista7x86.dll";
}

PackageLayout::PackageLayout(OsVersionCode code, bool wow64, const wchar_t *installerFolder,
                             const wchar_t *programFilesFolder) {
  Build(code, wow64, installerFolder, programFilesFolder);
}

void PackageLayout::Build(OsVersionCode code, bool wow64, const wchar_t *installerFolder,
                          const wchar_t *programFilesFolder) {
  legacyInf = code < OS_VISTA ? 1 : 0;
  // A path that does not fit stays empty, and so does every path built on it.
  JoinPath(libraryPath, installerFolder, PackageLibraryName(code, wow64));
  if (!JoinPath(installFolder, programFilesFolder, L"Vocaro") || !PathAddBackslashW(installFolder))
    installFolder[0] = 0;
  JoinPath(controlPanelPath, installFolder, FileName(PKG_CONTROL_PANEL));
  JoinPath(trayPath, installFolder, FileName(PKG_TRAY));
  JoinPath(infPath, installFolder, FileName(PKG_INF));
  JoinPath(driverPath, installFolder, FileName(PKG_DRIVER));
  JoinPath(catalogPath, installFolder, FileName(PKG_CATALOG));
}

PackageLayout::PackageLayout() {
  OsVersionCode code = GetOsVersionCode();
  wchar_t installerFolder[MAX_PATH];
  GetInstallerFolder(installerFolder);
  wchar_t programFiles[MAX_PATH];
  if (!SHGetSpecialFolderPathW(nullptr, programFiles, CSIDL_PROGRAM_FILES, FALSE))
    programFiles[0] = 0;
  Build(code, IsWow64(), installerFolder, programFiles);
  LoadPackageLibrary(libraryPath);
}

const wchar_t *PackageLayout::FilePath(int id) const {
  switch (id) {
    case PKG_INF: return infPath;
    case PKG_CATALOG: return catalogPath;
    case PKG_DRIVER: return driverPath;
    case PKG_CONTROL_PANEL: return controlPanelPath;
    case PKG_TRAY: return trayPath;
  }
  return nullptr;
}

bool ProgramFilesPresent(const PackageLayout &layout) {
  return PathFileExistsW(layout.controlPanelPath) && PathFileExistsW(layout.trayPath);
}

HMODULE PackageLibrary() { return g_packageLibrary; }

HMODULE LoadPackageLibrary(const wchar_t *path) {
  if (g_packageLibrary) return g_packageLibrary;
  // As a data file: only the resources are used, and no code of a file beside
  // the installer may run in this elevated process. It also opens the x64
  // library from this 32-bit process. A library cut short would open too, and
  // fault when a resource is read.
  HMODULE library = nullptr;
  if (ImageFileComplete(path)) {
    library = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  } else if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
  }
  if (!library || library == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    DebugTrace(L"0x%0.8x %d %ls", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(library)),
               static_cast<int>(error), path);
    SetLastError(error);
    return nullptr;
  }
  g_packageLibrary = library;
  return g_packageLibrary;
}
