// The real installer on 64-bit Windows (a 32-bit process under WoW64): the
// description and the failed OS line, then the refusal box, and nothing done;
// exit code 1633, also quietly, with the log.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "DeploymentSupport.h"
#include "InfStore.h"
#include "InstallState.h"
#include "InstallerRun.h"
#include "WideText.h"
#include "tests/support/FileBytes.h"

using testsupport::FileExists;

TEST_CASE("64-bit Windows is refused after the OS line, with the bar at 50") {
  InstallerRun run(L"C:\\vocaro-refusal");
  REQUIRE(run.WaitDialog());
  InstallerRun::Box box;
  REQUIRE(run.WaitMessageBox(box, 20000));
  CHECK(box.text == L"Unsupported operation system version, please download current one.");
  CHECK(box.position == 50);
  CHECK(box.log == L"Check Version : Windows Vista | 7 (64 Bits)\r\nCheck OS : Fail.\r\n");
  CHECK(run.WaitExit());
  CHECK(run.ExitCode() == 1633);
  CHECK_FALSE(FileExists(InstallFolder()));
  std::wstring entry;
  CHECK_FALSE(ReadStartupEntry(entry));
}

TEST_CASE("quietly refused: exit code 1633, no window, the log of the two check lines") {
  ShippedCopy copy(L"C:\\vocaro-refusal-quiet");
  REQUIRE(copy.Placed());
  const std::wstring logPath = L"C:\\vocaro-refusal.log";
  const WatchedRun run = RunWatched(copy.Command(L"/install /quiet /log " + logPath), 30000);
  REQUIRE(run.ended);
  CHECK(run.exitCode == 1633);
  CHECK_FALSE(run.windowSeen);
  std::wstring log;
  CHECK(ReadLog(logPath, log));
  CHECK(log == ExpectedLog(L"Check Version : Windows Vista | 7 (64 Bits)\r\nCheck OS : Fail.\r\n",
                           1633));
  DeleteFileW(logPath.c_str());
  CHECK_FALSE(FileExists(InstallFolder()));
  CHECK_FALSE(ReadUninstallEntry().exists);
}
