// The deployment rules as plain functions: the switches, the exit code of
// each way a run ends, the log file's bytes, the uninstall commands, and what
// /install does with the version it finds installed.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include "installer/deployment/CommandLine.h"
#include "installer/deployment/ExitCodes.h"
#include "installer/deployment/InstallDecision.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/RunContext.h"
#include "installer/deployment/UninstallEntry.h"
#include "tests/support/FileBytes.h"
#include "ExpectedResults.h"
#include "SystemTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using Args = std::vector<std::wstring>;
// Short names for the action column of the switch table; kError is also what that test compares
// with to decide whether an error text must be present.
constexpr InstallerAction kInteractive = InstallerAction::Interactive;
constexpr InstallerAction kInstall = InstallerAction::Install;
constexpr InstallerAction kUninstall = InstallerAction::Uninstall;
constexpr InstallerAction kUsage = InstallerAction::Usage;
constexpr InstallerAction kError = InstallerAction::Error;

// Keeps the low byte of each character, which is lossless for the ASCII texts of these tables;
// U+6AA2 would come out as the byte A2. The result goes into the labels of failed checks and
// decides no check itself.
std::string Narrow(const std::wstring &text) {
  std::string bytes;
  for (wchar_t c : text) bytes += static_cast<char>(c);
  return bytes;
}

// The exit-code table of the deployment document: each row's code and the
// result line it names (in backquotes).
std::vector<std::pair<int, std::string>> DocumentedResults() {
  // VOCARO_DOCS_DIR has to be an absolute path starting with a slash, since the drive is put in
  // front with no separator: /src/docs becomes Z:\src\docs\deployment.md. Without the leading
  // slash the path would be relative to the drive's current folder.
  std::wstring path = L"Z:";
  for (const char *c = VOCARO_DOCS_DIR "/deployment.md"; *c; ++c)
    path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  const std::string document = testsupport::ReadFileText(path);
  std::vector<std::pair<int, std::string>> rows;
  size_t at = 0;
  // A row is found by the line break before its bar. The step of 3 goes past the break, the bar
  // and the blank to the first cell, and leaves the row's own line break ahead, so the row right
  // below is found too.
  while ((at = document.find("\n| ", at)) != std::string::npos) {
    at += 3;
    // On a last line without a line break, end is npos; the length is then far too large and
    // substr cuts it at the end of the document.
    const size_t end = document.find('\n', at);
    const std::string line = document.substr(at, end - at);
    const size_t result = line.find("| `Result: ");
    // Leaves out headings, separator rows and rows of other tables: a row counts when its first
    // cell starts with a digit and a later cell opens with a backquoted result line.
    if (line.empty() || line[0] < '0' || line[0] > '9' || result == std::string::npos) continue;
    // The 3 skips the bar, the blank and the opening backquote. In "0 | `Result: done` |" result
    // is 2, the text starts at 5 and the closing backquote is at 17, so 12 characters are taken:
    // "Result: done". atoi stops at the blank after the code.
    const size_t close = line.find('`', result + 3);
    rows.emplace_back(std::atoi(line.c_str()), line.substr(result + 3, close - result - 3));
  }
  return rows;
}

}  // namespace

TEST_CASE("the switches: case-insensitive, with / or -, /quiet only with an operation") {
  // One row is the argument list without the program's name, and what the parser must make of it.
  // An absent /log is an empty logPath.
  struct Case {
    Args arguments;
    InstallerAction action;
    bool quiet;
    const wchar_t *logPath;
  };
  // A repeated /install is harmless, but a second /log is an error that keeps the first path. "/?
  // /bogus" is a single argument with a blank in it, so it matches no switch. The error rows still
  // expect quiet as asked for, so a mistyped unattended command remains quiet.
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
      // /? beside a bad switch is the error, whichever comes first.
      {{L"/?", L"/bogus"}, kError, false, L""},
      {{L"/bogus", L"-?"}, kError, false, L""},
      {{L"/?", L"/install", L"/uninstall"}, kError, false, L""},
      // /norestart, as administrators add it by habit, with each action.
      {{L"/norestart"}, kInteractive, false, L""},
      {{L"/install", L"/quiet", L"/norestart"}, kInstall, true, L""},
      {{L"-NoRestart", L"/uninstall", L"/quiet"}, kUninstall, true, L""},
      {{L"/?", L"/norestart"}, kUsage, false, L""},
      {{L"/norestart", L"/quiet"}, kError, true, L""},
  };
  for (const Case &c : cases) {
    std::string label;
    // The brackets show where one argument ends: [/?][/bogus] and [/? /bogus] are different rows.
    for (const std::wstring &a : c.arguments) label += "[" + Narrow(a) + "]";
    CAPTURE(label);
    const InstallerCommandLine line = ParseCommandLine(c.arguments);
    CHECK(line.action == c.action);
    CHECK(line.quiet == c.quiet);
    CHECK(line.logPath == c.logPath);
    // Holds in both directions: an error action must carry a text, and an accepted command line
    // must carry none.
    CHECK(line.error.empty() == (c.action != kError));
  }
  CHECK(ParseCommandLine({L"/bogus"}).error == L"Unknown argument: /bogus");
  // The text names the bad switch even though /? came first and was valid.
  CHECK(ParseCommandLine({L"/?", L"/bogus"}).error == L"Unknown argument: /bogus");
  CHECK(ParseCommandLine({L"/quiet"}).error == L"/quiet goes with /install or /uninstall.");
}

TEST_CASE("each way a run ends has its exit code") {
  struct Case {
    InstallerOutcome outcome;
    bool restart;
    int code;
  };
  // The restart flag matters for Done alone, where it turns 0 into 3010. A failure, a closed
  // window or an installation already there keeps its code, so a pending restart cannot hide how
  // the run ended.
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
      {InstallerOutcome::LogFailed, false, 1622},
      {InstallerOutcome::LogFailed, true, 1622},
  };
  for (const Case &c : cases) {
    CAPTURE(c.code);
    CHECK(ExitCodeFor(c.outcome, c.restart) == c.code);
  }
}

TEST_CASE("every exit code's result lines, as written here and in the deployment document") {
  // ResultLines is compared with the expected table first and the document with the same table
  // afterwards, so a changed code or wording has to be changed in all three places.
  for (const ExpectedResult &row : kExpectedResults) {
    CAPTURE(row.code);
    CHECK(ResultLines(row.code) == ExpectedResultLines(row.code));
  }
  // A code outside the table still gives both lines, with the number kept for whoever reads the
  // log.
  CHECK(ResultLines(12345) == L"Result: unknown\r\nExit code: 12345\r\n");
  // The document's table: the same codes, each with the line its log ends with.
  const auto documented = DocumentedResults();
  // The loop below looks up the expected codes in the document and would not notice a documented
  // row for some other code; the count does.
  CHECK(documented.size() == sizeof kExpectedResults / sizeof kExpectedResults[0]);
  for (const ExpectedResult &row : kExpectedResults) {
    CAPTURE(row.code);
    bool found = false;
    // The search does not stop at the first match, so if a code had two rows the last one would
    // decide; the count above would also be off.
    for (const auto &entry : documented)
      if (entry.first == row.code) found = entry.second == row.result;
    CHECK(found);
  }
}

TEST_CASE("the log: UTF-8 with a byte-order mark, texts as given, a line ended before the result") {
  testsupport::TempFolder folder(L"deploy-log");
  REQUIRE(folder.Made());
  const std::wstring path = folder.Path(L"run.log");
  // An older log far longer than the new one: the new one replaces it whole.
  REQUIRE(testsupport::WriteFileText(path, std::string(4096, '.') + "\r\n"));
  {
    // The inner scope ends the log's life before the file is read back.
    InstallLog log;
    REQUIRE(log.Open(path.c_str()));
    CHECK(log.Write(L"Check OS : OK.\r\n"));
    CHECK(log.Write(L"\x6AA2\x67E5 : \x5B89\x88DD\r\n"));  // 檢查 : 安裝
    // Neither of these texts ends its line and Write adds nothing, so they run together in the
    // file. WriteResult notices the open line and ends it before its own text.
    CHECK(log.Write(L"Del : oem1.inf ...OK"));
    CHECK(log.Write(L"Del : oem2.inf ...OK"));
    log.WriteResult(0);
  }
  // The byte-order mark is a literal of its own because a hex escape takes every hex digit that
  // follows: joined to "Check", the C would become part of \xBF. Each Chinese character becomes
  // three bytes, U+6AA2 for instance E6 AA A2.
  CHECK(testsupport::ReadFileText(path) ==
        "\xEF\xBB\xBF"
        "Check OS : OK.\r\n"
        "\xE6\xAA\xA2\xE6\x9F\xA5 : \xE5\xAE\x89\xE8\xA3\x9D\r\n"
        "Del : oem1.inf ...OKDel : oem2.inf ...OK\r\n"
        "Result: done\r\nExit code: 0\r\n");
}

TEST_CASE("the log's folder is made when missing; a log never opened writes nothing anywhere") {
  testsupport::TempFolder folder(L"deploy-log");
  REQUIRE(folder.Made());
  {
    InstallLog log;
    // Two levels are missing here, and the inner name has a blank. The result is the first thing
    // written, so no line break may come between the byte-order mark and "Result:".
    REQUIRE(log.Open(folder.Path(L"a\\b c\\run.log").c_str()));
    log.WriteResult(1605);
  }
  CHECK(testsupport::ReadFileText(folder.Path(L"a\\b c\\run.log")) ==
        "\xEF\xBB\xBFResult: not installed: nothing to uninstall\r\nExit code: 1605\r\n");
  // Under a file of that name no folder can be made: the open fails.
  REQUIRE(testsupport::WriteFileText(folder.Path(L"file"), "x"));
  InstallLog blocked;
  CHECK_FALSE(blocked.Open(folder.Path(L"file\\run.log").c_str()));
  CHECK_FALSE(blocked.IsOpen());
  InstallLog none;
  // Callers need not ask IsOpen first: on an unopened log Write reports false, and EndLine and
  // WriteResult have to pass without effect.
  CHECK_FALSE(none.Write(L"nothing"));
  none.EndLine();
  none.WriteResult(87);
  CHECK_FALSE(none.IsOpen());
  // The folder holds just what the test made and the first log's tree, so neither the blocked log
  // nor the unopened one left a file here.
  CHECK(FolderEntries(folder.Path()) == std::vector<std::wstring>{L"a", L"file"});
  CHECK(testsupport::ReadFileText(folder.Path(L"file")) == "x");
}

TEST_CASE("the log's header and its failed-step line") {
  // The one-digit month, day, hour, minute and second check the padding: 3:07:09 has to appear as
  // 03:07:09.
  SYSTEMTIME time = {};
  time.wYear = 2027;
  time.wMonth = 1;
  time.wDay = 4;
  time.wHour = 3;
  time.wMinute = 7;
  time.wSecond = 9;
  CHECK(LogHeaderLines(L"1.0.5.305", time, L"NT AUTHORITY\\SYSTEM",
                       L"\"C:\\x\\VocaroInstaller.exe\" /install /quiet") ==
        L"VocaroInstaller 1.0.5.305\r\n"
        L"Started: 2027-01-04 03:07:09\r\n"
        L"Account: NT AUTHORITY\\SYSTEM\r\n"
        L"Command line: \"C:\\x\\VocaroInstaller.exe\" /install /quiet\r\n");
  struct Case {
    bool uninstall;
    int number;
    const wchar_t *line;
  };
  // The same number names a different step for install and uninstall, hence the flag. Numbers
  // outside 1 to 3, here 0 and 4, give an empty text instead of a line about an unknown step.
  const Case cases[] = {
      {false, 1, L"Failed at step 1: writing the package files\r\n"},
      {false, 2, L"Failed at step 2: installing the driver\r\n"},
      {false, 3, L"Failed at step 3: writing the start entry and starting the tray\r\n"},
      {true, 1, L"Failed at step 1: removing the devices and the driver package\r\n"},
      {true, 2, L"Failed at step 2: stopping the programs and deleting their files\r\n"},
      {true, 3, L"Failed at step 3: removing the start entry\r\n"},
      {false, 0, L""},
      {true, 4, L""},
  };
  for (const Case &c : cases) {
    CAPTURE(c.number);
    CHECK(FailedStepLine(c.uninstall, c.number) == c.line);
  }
}

TEST_CASE("who runs it and where: a window station nobody sees is quiet, the tray waits for a logon") {
  // The first three fields are the input, the last three the RunMode expected from it.
  struct Case {
    Args arguments;
    bool interactiveStation;
    bool localSystem;
    bool quiet, startTray, refused;
  };
  // In these rows the tray starts exactly when the station is interactive and the account is not
  // LocalSystem. Refused are the runs on an unseen station that name no operation, with or without
  // /log, since they would need the window; /? is let through.
  const Case cases[] = {
      {{}, true, false, false, true, false},
      {{L"/install"}, true, false, false, true, false},
      {{L"/install", L"/quiet"}, true, false, true, true, false},
      // LocalSystem on the interactive window station (XP's session 0).
      {{L"/install", L"/quiet"}, true, true, true, false, false},
      {{L"/install"}, true, true, false, false, false},
      {{}, true, true, false, false, false},
      // A window station without WSF_VISIBLE: quiet whatever was asked.
      {{L"/install"}, false, false, true, false, false},
      {{L"/uninstall"}, false, true, true, false, false},
      {{L"/install", L"/quiet"}, false, true, true, false, false},
      {{}, false, false, true, false, true},
      {{L"/log", L"x.log"}, false, true, true, false, true},
      {{L"/?"}, false, false, true, false, false},
  };
  for (const Case &c : cases) {
    std::string label;
    for (const std::wstring &a : c.arguments) label += "[" + Narrow(a) + "]";
    CAPTURE(label);
    CAPTURE(c.interactiveStation);
    CAPTURE(c.localSystem);
    // The context is filled in by hand, so the outcome does not depend on the account or window
    // station the test itself runs under.
    RunContext context;
    context.interactiveStation = c.interactiveStation;
    context.localSystem = c.localSystem;
    // The arguments go through the real parser, so a fault in the switches shows up here as well
    // as in the switch test.
    const RunMode mode = ModeFor(ParseCommandLine(c.arguments), context);
    CHECK(mode.quiet == c.quiet);
    CHECK(mode.startTray == c.startTray);
    CHECK(mode.refused == c.refused);
  }
}

TEST_CASE("the uninstall commands run the installer copy, quoted") {
  const wchar_t copy[] = L"C:\\Program Files\\Vocaro\\VocaroInstaller.exe";
  // The path has a blank, so without the quotes the command would be split after "C:\Program".
  CHECK(UninstallCommand(copy, false) ==
        L"\"C:\\Program Files\\Vocaro\\VocaroInstaller.exe\" /uninstall");
  CHECK(UninstallCommand(copy, true) ==
        L"\"C:\\Program Files\\Vocaro\\VocaroInstaller.exe\" /uninstall /quiet");
  // Ties the command to the parser: the switches it is written with must be understood again as a
  // quiet uninstall.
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
  // Parts compare as numbers: 305 is below 1000 although its text sorts after it. Missing parts
  // count as 0, so 1.0 equals 1.0.0.0. Five parts, an empty part, a trailing dot, a minus sign or
  // a part of 65536 make the text no version, which is older than even 0; two such texts are
  // equal.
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
    // Reduces the result to its sign, so CompareVersions may return any positive or negative
    // number: 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
    CHECK((order > 0) - (order < 0) == c.order);
  }
  unsigned parts[4];
  // REQUIRE ends the case on a failed parse, before the uninitialised parts are read.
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
  // The first four fields describe the machine as InstalledPackage would; own is the version of
  // the installer that decides.
  struct Case {
    bool found, entry;
    const wchar_t *version;
    std::vector<std::wstring> missing;
    InstallPlan plan;
    const wchar_t *line;
  };
  // With an entry, its version is compared with own first. Missing items matter only when both are
  // equal, where they turn UpToDate into Repair; a newer version is left alone even with a file
  // missing. Without an entry, found files mean an upgrade from an unnamed earlier version, and so
  // does an entry whose version is empty.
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
    // The line is built from the same plan and package, and lists the missing items in the order
    // given, joined by a comma and a blank.
    CHECK(PlanLine(plan, own, installed) == c.line);
  }
}

TEST_CASE("another run under way and a newer version installed: 1618 and 1638, with their lines") {
  // These two outcomes are not in the exit-code table above. As with the failures there, a pending
  // restart must not change their codes.
  CHECK(ExitCodeFor(InstallerOutcome::AnotherRun, false) == 1618);
  CHECK(ExitCodeFor(InstallerOutcome::AnotherRun, true) == 1618);
  CHECK(ExitCodeFor(InstallerOutcome::NewerInstalled, false) == 1638);
  CHECK(ExitCodeFor(InstallerOutcome::NewerInstalled, true) == 1638);
  // The text is spelled out in full here, so this check does not depend on kExpectedResults.
  CHECK(ResultLines(1618) ==
        L"Result: another run of the installer is under way; retry later\r\nExit code: 1618\r\n");
  CHECK(ResultLines(1638) ==
        L"Result: a newer version is installed: nothing was changed\r\nExit code: 1638\r\n");
}
