// tests/installer/DeploymentFixture.h
// What the deployment test programs share on Windows 7: the folders they run
// the installer from and log into, the status lines of the checks and the
// install, the log read back, and a clean machine for each case.
#pragma once
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "DeploymentSupport.h"
#include "InstallState.h"
#include "StandinClient.h"
#include "tests/support/FolderTree.h"

namespace {

const wchar_t kRunFolder[] = L"C:\\vocaro-deploy";
const wchar_t kLogFolder[] = L"C:\\vocaro-deploy-logs";
const wchar_t kDone[] = L"Install / Uninstall operation Success!";

inline std::wstring LogPath(const wchar_t *name) { return std::wstring(kLogFolder) + L"\\" + name; }

inline std::wstring CheckLines(bool installed, bool deviceFound) {
  return std::wstring(L"Check Version : Windows Vista | 7 (32 Bits )\r\nCheck OS : OK.\r\n") +
         (installed ? L"Check Driver Packet : Installed.\r\n"
                    : L"Check Driver Packet : Not Install.\r\n") +
         (deviceFound ? L"Check Decvice : Found.\r\n" : L"Check Decvice : Not Found.\r\n");
}

inline std::wstring InstallLines() {
  std::wstring lines = L"Installing .... \r\n";
  for (const std::wstring &name : PackageFileNames(false)) lines += L"Dump : " + name + L" OK...\r\n";
  return lines;
}

inline std::wstring LogText(const wchar_t *name) {
  std::wstring text;
  CHECK_MESSAGE(ReadLog(LogPath(name), text), "no log with a byte-order mark");
  return text;
}

// A fresh machine with the headsets attached, the log folder made, and
// nothing waiting for a restart; the same again when it goes.
struct CleanMachine {
  CleanMachine() {
    ClearInstallation();
    ClearPendingDeletions();
    REQUIRE(standin::RegisterHeadsets() == L"");
    testsupport::DeleteTree(kLogFolder);
    REQUIRE(CreateDirectoryW(kLogFolder, nullptr));
  }
  ~CleanMachine() {
    ClearInstallation();
    ClearPendingDeletions();
    testsupport::DeleteTree(kLogFolder);
    standin::RegisterHeadsets();
  }
};

}  // namespace
