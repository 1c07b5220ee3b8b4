// installer/files/PackageLayout.h
// The package the installer uses on this system: which resource library holds
// it, the install folder and the path of each package file.
#pragma once
#include <windows.h>
#include "installer/system/SystemInfo.h"

// A package file: its resource id in the library and the key of its name.
enum PackageFileId : int {
  PKG_INF = 101,
  PKG_CATALOG = 102,
  PKG_DRIVER = 103,
  PKG_CONTROL_PANEL = 104,
  PKG_TRAY = 105,
  PKG_CERT_TOOL = 106,    // 2000/XP package only, written to a temporary folder
  PKG_CERTIFICATE = 107,  // 2000/XP package only, written to a temporary folder
};
constexpr int PKG_FIRST = PKG_INF;
constexpr int PKG_LAST_VISTA7 = PKG_TRAY;
constexpr int PKG_LAST_LEGACY = PKG_CERTIFICATE;

// The file name of a package file; the INF's depends on the package. Null for
// an id outside 101 to 107.
const wchar_t *PackageFileName(int id, bool legacyInf);
// The resource library's file name for a system.
const wchar_t *PackageLibraryName(OsVersionCode code, bool wow64);

class PackageLayout {
 public:
  // Detects the system, builds the paths beside this program and in Program
  // Files, and loads the resource library unless one is loaded already.
  PackageLayout();
  // The layout for the given system and folders; loads nothing.
  PackageLayout(OsVersionCode code, bool wow64, const wchar_t *installerFolder,
                const wchar_t *programFilesFolder);

  // The file name of a package file in this layout.
  const wchar_t *FileName(int id) const { return PackageFileName(id, legacyInf != 0); }
  // The install-folder path of 101 to 105; null for other ids.
  const wchar_t *FilePath(int id) const;

  wchar_t installFolder[MAX_PATH];     // Program Files\Vocaro\, with the backslash
  wchar_t controlPanelPath[MAX_PATH];
  wchar_t trayPath[MAX_PATH];
  wchar_t libraryPath[MAX_PATH];       // beside the installer
  wchar_t infPath[MAX_PATH];
  wchar_t catalogPath[MAX_PATH];
  wchar_t driverPath[MAX_PATH];
  DWORD legacyInf;                     // the 2000/XP INF name is used

 private:
  void Build(OsVersionCode code, bool wow64, const wchar_t *installerFolder,
             const wchar_t *programFilesFolder);
};

// True when both the control panel and the tray exist in the install folder.
bool ProgramFilesPresent(const PackageLayout &layout);

// The resource library of this process, loaded once as a data file (its code
// never runs here) and kept until the process ends. Null when none loaded.
HMODULE PackageLibrary();
// Loads the library from path when none is loaded yet; gives the handle. A
// file cut short (sections past its end) is not loaded. A failure is traced
// to the debugger as "0x<handle> <error> <path>".
HMODULE LoadPackageLibrary(const wchar_t *path);
