// The deployment rules as plain functions: the switches, the exit code of
// each way a run ends, the log file's bytes and the uninstall commands.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/UninstallEntry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

namespace {

using Args = std::vector<std::wstring>;
constexpr InstallerAction kInteractive = InstallerAction::Interactive;
constexpr InstallerAction kInstall = InstallerAction::Install;
constexpr InstallerAction kUninstall = InstallerAction::Uninstall;
constexpr InstallerAction kUsage = InstallerAction::Usage;
constexpr InstallerAction kError = InstallerAction::Error;

std::string Narrow(const std::wstring &text) {
  std::string bytes;
  for (wchar_t c : text) bytes += static_cast<char>(c);
  return bytes;
}

}  // namespace

TEST_CASE("the switches: case-insensitive, with / or -, /quiet only with an operation") {
  struct Case {
    Args arguments;
    InstallerAction action;
    bool quiet;
    const wchar_t *logPath;
  };
  const Case cases[] = {
      {{}, kInteractive, false, L""},
      {{L"/install"}, kInstall, false, L""},
      {{L"-INSTALL"}, kInstall, false, L""},
      {{L"/Uninstall"}, kUninstall, false, L""},
      {{L"/install", L"/quiet"}, kInstall, true, L""},
      {{L"-Quiet", L"-uninstall"}, kUninstall, true, L""},
      {{L"/install", L"/install"}, kInstall, false, L""},
      {{L"/install", L"/quiet", L"/log", L"C:\\my logs\\v.log"}, kInstall, true, L"C:\\my logs\\v.log"},
      {{L"/LOG", L"v.log", L"/uninstall"}, kUninstall, false, L"v.log"},
      {{L"/log", L"v.log"}, kInteractive, false, L"v.log"},
      {{L"/?"}, kUsage, false, L""},
      {{L"-?", L"/quiet", L"/log", L"u.log"}, kUsage, true, L"u.log"},
      {{L"/install", L"/?"}, kUsage, false, L""},
      // Errors; the log's path stays, so that the error is logged.
      {{L"/quiet"}, kError, true, L""},
      {{L"/quiet", L"/log", L"e.log"}, kError, true, L"e.log"},
      {{L"/install", L"/uninstall"}, kError, false, L""},
      {{L"/log"}, kError, false, L""},
      {{L"/install", L"/log", L""}, kError, false, L""},
      {{L"/log", L"a.log", L"/log", L"b.log"}, kError, false, L"a.log"},
      {{L"/bogus", L"/log", L"e.log"}, kError, false, L"e.log"},
      {{L"install"}, kError, false, L""},
      {{L"/"}, kError, false, L""},
      {{L"/installer"}, kError, false, L""},
      {{L"/? /bogus"}, kError, false, L""},
  };
  for (const Case &c : cases) {
    std::string label;
    for (const std::wstring &a : c.arguments) label += "[" + Narrow(a) + "]";
    CAPTURE(label);
    const InstallerCommandLine line = ParseCommandLine(c.arguments);
    CHECK(line.action == c.action);
    CHECK(line.quiet == c.quiet);
    CHECK(line.logPath == c.logPath);
    CHECK(line.error.empty() == (c.action != kError));
  }
  CHECK(ParseCommandLine({L"/bogus"}).error == L"Unknown argument: /bogus");
  CHECK(ParseCommandLine({L"/quiet"}).error == L"/quiet goes with /install or /uninstall.");
}

TEST_CASE("each way a run ends has its exit code") {
  struct Case {
    InstallerOutcome outcome;
    bool restart;
    int code;
  };
  const Case cases[] = {
      {InstallerOutcome::Done, false, 0},
      {InstallerOutcome::Done, true, 3010},
      {InstallerOutcome::AlreadyInstalled, false, 0},
      {InstallerOutcome::AlreadyInstalled, true, 0},
      {InstallerOutcome::Usage, false, 0},
      {InstallerOutcome::Closed, false, 1602},
      {InstallerOutcome::Closed, true, 1602},
      {InstallerOutcome::Failed, false, 1603},
      {InstallerOutcome::Failed, true, 1603},
      {InstallerOutcome::NotInstalled, false, 1605},
      {InstallerOutcome::Unsupported, false, 1633},
      {InstallerOutcome::BadCommandLine, false, 87},
  };
  for (const Case &c : cases) {
    CAPTURE(c.code);
    CHECK(ExitCodeFor(c.outcome, c.restart) == c.code);
  }
  CHECK(ResultLines(1603) == L"Result: the operation failed\r\nExit code: 1603\r\n");
  CHECK(ResultLines(3010) == L"Result: done; Windows asks for a restart\r\nExit code: 3010\r\n");
}

TEST_CASE("the log: UTF-8 with a byte-order mark, texts as given, a line ended before the result") {
  testsupport::TempFolder folder(L"deploy-log");
  REQUIRE(folder.Made());
  const std::wstring path = folder.Path(L"run.log");
  REQUIRE(testsupport::WriteFileText(path, "an older log, longer than the new one will be ........"));
  {
    InstallLog log;
    REQUIRE(log.Open(path.c_str()));
    log.Write(L"Check OS : OK.\r\n");
    log.Write(L"\x6AA2\x67E5 : \x5B89\x88DD\r\n");  // 檢查 : 安裝
    log.Write(L"Del : oem1.inf ...OK");
    log.Write(L"Del : oem2.inf ...OK");
    log.WriteResult(0);
  }
  CHECK(testsupport::ReadFileText(path) ==
        "\xEF\xBB\xBF"
        "Check OS : OK.\r\n"
        "\xE6\xAA\xA2\xE6\x9F\xA5 : \xE5\xAE\x89\xE8\xA3\x9D\r\n"
        "Del : oem1.inf ...OKDel : oem2.inf ...OK\r\n"
        "Result: done\r\nExit code: 0\r\n");
  InstallLog none;
  CHECK_FALSE(none.Open(folder.Path(L"no such folder\\run.log").c_str()));
  none.Write(L"nothing");  // a log that could not be made takes nothing
  none.WriteResult(87);
}

TEST_CASE("the uninstall commands run the installer copy, quoted") {
  const wchar_t copy[] = L"C:\\Program Files\\Vocaro\\VocaroInstaller.exe";
  CHECK(UninstallCommand(copy, false) ==
        L"\"C:\\Program Files\\Vocaro\\VocaroInstaller.exe\" /uninstall");
  CHECK(UninstallCommand(copy, true) ==
        L"\"C:\\Program Files\\Vocaro\\VocaroInstaller.exe\" /uninstall /quiet");
  const InstallerCommandLine quiet = ParseCommandLine({L"/uninstall", L"/quiet"});
  CHECK(quiet.action == kUninstall);
  CHECK(quiet.quiet);
  CHECK(std::wstring(kUninstallKeyPath) ==
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vocaro");
}
