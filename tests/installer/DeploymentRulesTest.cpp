// The deployment rules as plain functions: the switches, the exit code of
// each way a run ends, the log file's bytes, the uninstall commands, and what
// /install does with the version it finds installed.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallDecision.h"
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

TEST_CASE("versions: dotted numbers compared part by part; a text that is no version is older") {
  struct Case {
    const wchar_t *a, *b;
    int order;  // -1, 0, 1
  };
  const Case cases[] = {
      {L"1.0.5.305", L"1.0.5.305", 0},   {L"1.0.5.305", L"1.0.6.306", -1},
      {L"1.0.6.306", L"1.0.5.305", 1},   {L"1.0.5.305", L"1.0.5.1000", -1},
      {L"1.10.0.0", L"1.9.9.9", 1},      {L"2", L"1.99.99.99", 1},
      {L"1.0", L"1.0.0.0", 0},           {L"0.9.9.9", L"1", -1},
      {L"", L"1.0.5.305", -1},           {L"1.0.5.305", L"garbage", 1},
      {L"1.0.5.305.1", L"1.0.5.305", -1}, {L"1..5.305", L"0", -1},
      {L"1.0.5.", L"0", -1},             {L"1.0.5.65536", L"0", -1},
      {L"-1.0.5.305", L"0", -1},         {L"", L"x", 0},
  };
  for (const Case &c : cases) {
    CAPTURE(Narrow(c.a));
    CAPTURE(Narrow(c.b));
    const int order = CompareVersions(c.a, c.b);
    CHECK((order > 0) - (order < 0) == c.order);
  }
  unsigned parts[4];
  REQUIRE(ParseVersion(L"1.0.6.306", parts));
  CHECK(parts[0] == 1);
  CHECK(parts[1] == 0);
  CHECK(parts[2] == 6);
  CHECK(parts[3] == 306);
}

TEST_CASE("/install: what it finds decides between install, upgrade, repair and nothing") {
  const std::wstring own = L"1.0.6.306";
  const std::vector<std::wstring> none;
  const std::vector<std::wstring> oneFile = {L"VocaroCPL.exe"};
  struct Case {
    bool found, entry;
    const wchar_t *version;
    std::vector<std::wstring> missing;
    InstallPlan plan;
    const wchar_t *line;
  };
  const Case cases[] = {
      {false, false, L"", none, InstallPlan::Install, L""},
      {true, false, L"", none, InstallPlan::Upgrade,
       L"An earlier Vocaro is installed: it is removed, then 1.0.6.306 is installed.\r\n"},
      {true, true, L"1.0.5.305", none, InstallPlan::Upgrade,
       L"Vocaro 1.0.5.305 is installed: it is removed, then 1.0.6.306 is installed.\r\n"},
      // The entry alone decides: an older entry over missing files is an upgrade.
      {false, true, L"1.0.5.305", oneFile, InstallPlan::Upgrade,
       L"Vocaro 1.0.5.305 is installed: it is removed, then 1.0.6.306 is installed.\r\n"},
      {true, true, L"", none, InstallPlan::Upgrade,
       L"An earlier Vocaro is installed: it is removed, then 1.0.6.306 is installed.\r\n"},
      {true, true, L"1.0.6.306", none, InstallPlan::UpToDate,
       L"Vocaro is installed already: nothing was changed.\r\n"},
      {false, true, L"1.0.6.306", oneFile, InstallPlan::Repair,
       L"Vocaro 1.0.6.306 is installed but incomplete (missing: VocaroCPL.exe): it is installed "
       L"again.\r\n"},
      {true, true, L"1.0.6.306", {L"the start entry", L"the INF in the store"}, InstallPlan::Repair,
       L"Vocaro 1.0.6.306 is installed but incomplete (missing: the start entry, the INF in the "
       L"store): it is installed again.\r\n"},
      {true, true, L"1.0.7.400", none, InstallPlan::NewerInstalled,
       L"Vocaro 1.0.7.400 is installed, newer than this installer's 1.0.6.306: nothing was "
       L"changed.\r\n"},
      {false, true, L"2.0", oneFile, InstallPlan::NewerInstalled,
       L"Vocaro 2.0 is installed, newer than this installer's 1.0.6.306: nothing was changed.\r\n"},
  };
  for (const Case &c : cases) {
    InstalledPackage installed;
    installed.found = c.found;
    installed.entry = c.entry;
    installed.version = c.version;
    installed.missing = c.missing;
    CAPTURE(Narrow(c.line));
    const InstallPlan plan = DecideInstall(own, installed);
    CHECK(plan == c.plan);
    CHECK(PlanLine(plan, own, installed) == c.line);
  }
}

TEST_CASE("another run under way and a newer version installed: 1618 and 1638, with their lines") {
  CHECK(ExitCodeFor(InstallerOutcome::AnotherRun, false) == 1618);
  CHECK(ExitCodeFor(InstallerOutcome::AnotherRun, true) == 1618);
  CHECK(ExitCodeFor(InstallerOutcome::NewerInstalled, false) == 1638);
  CHECK(ExitCodeFor(InstallerOutcome::NewerInstalled, true) == 1638);
  CHECK(ResultLines(1618) ==
        L"Result: another run of the installer is under way; retry later\r\nExit code: 1618\r\n");
  CHECK(ResultLines(1638) ==
        L"Result: a newer version is installed: nothing was changed\r\nExit code: 1638\r\n");
}
