// tests/installer/ProgramControlTest.cpp
// Starting a program through the shell, and stopping one running program of
// an exact executable name.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>

#include "Probe.h"
#include "SystemTestSupport.h"
#include "installer/files/ProgramControl.h"

using testsupport::Process;

namespace {

// A terminate function that refuses the first process it is given.
int g_terminateCalls = 0;
// Has the signature of TerminateProcess, so KillProcessByName can take it in that place. The count
// is shared by both functions and never reset here: a case sets it to 0 before each call it
// measures.
BOOL WINAPI RefuseFirst(HANDLE process, UINT exitCode) {
  if (++g_terminateCalls == 1) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TerminateProcess(process, exitCode);
}
// The count shows how many processes were tried, which the result of 0 alone does not.
BOOL WINAPI RefuseAll(HANDLE, UINT) {
  ++g_terminateCalls;
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

}  // namespace

TEST_CASE("RunProgram starts the file with its parameters in the working folder") {
  ScratchFolder folder(L"run");
  std::wstring probe = folder.Path(L"RunProbe.exe");
  REQUIRE(PlaceProbe(probe));

  // The quoted parameter contains a space, so the check on the command line below shows that the
  // quotes arrive unchanged.
  CHECK(RunProgram(nullptr, probe.c_str(), L"alpha \"b c\"", folder.path.c_str()) == 1);
  ProbeReport report = WaitForProbeReport(probe);
  // Without a report the process id would be 0, so the case stops before EndProbe is given it.
  REQUIRE(report.present);
  CHECK(SameFolder(report.folder, folder.path));
  CHECK(report.commandLine.find(L"alpha \"b c\"") != std::wstring::npos);
  EndProbe(report.processId);
}

TEST_CASE("RunProgram finds a bare file name in the working folder") {
  ScratchFolder folder(L"run-bare");
  std::wstring probe = folder.Path(L"BareProbe.exe");
  REQUIRE(PlaceProbe(probe));
  // The shell gets only the bare name, so the file can be found only through the folder passed
  // last; null stands for no parameters.
  CHECK(RunProgram(nullptr, L"BareProbe.exe", nullptr, folder.path.c_str()) == 1);
  ProbeReport report = WaitForProbeReport(probe);
  REQUIRE(report.present);
  CHECK(SameFolder(report.folder, folder.path));
  EndProbe(report.processId);
}

TEST_CASE("RunProgram gives 0 for a file that is not there") {
  ScratchFolder folder(L"run-missing");
  // Without mask flags the shell shows its error box; the test closes it.
  DialogCloser closer;
  CHECK(RunProgram(nullptr, folder.Path(L"Missing.exe").c_str(), nullptr, folder.path.c_str()) == 0);
  CHECK(RunProgram(nullptr, L"Missing.exe", nullptr, folder.path.c_str()) == 0);
  CHECK(closer.Closed() >= 1);
}

TEST_CASE("KillProcessByName stops one process of the name per call, with exit code 1") {
  ScratchFolder folder(L"kill");
  std::wstring probe = folder.Path(L"KillProbe.exe");
  REQUIRE(PlaceProbe(probe));
  Process first, second;
  REQUIRE(StartProbe(first, probe));
  REQUIRE(StartProbe(second, probe));

  // Both probes run from the same file, and which one is met first is not fixed. The checks
  // therefore ask that exactly one still runs and read the exit code of the other.
  CHECK(KillProcessByName(L"KillProbe.exe") == 1);
  // It waited for the process: one of the two has ended already.
  CHECK(first.Running() != second.Running());
  CHECK((first.Running() ? second.ExitCode() : first.ExitCode()) == 1u);

  CHECK(KillProcessByName(L"KillProbe.exe") == 1);
  CHECK_FALSE(first.Running());
  CHECK_FALSE(second.Running());
  CHECK(first.ExitCode() == 1u);
  CHECK(second.ExitCode() == 1u);

  // With both gone no process matches, and the result is 0.
  CHECK(KillProcessByName(L"KillProbe.exe") == 0);
}

TEST_CASE("KillProcessByName compares the whole name, letter case included") {
  ScratchFolder folder(L"kill-case");
  std::wstring probe = folder.Path(L"CaseProbe.exe");
  REQUIRE(PlaceProbe(probe));
  Process process;
  REQUIRE(StartProbe(process, probe));
  // The names differ in letter case, lack the extension or the first letter, add a trailing space
  // or are empty. A comparison by prefix, by suffix or without case would stop the probe on at
  // least one of them.
  for (const wchar_t *name : {L"caseprobe.exe", L"CASEPROBE.EXE", L"CaseProbe", L"aseProbe.exe",
                              L"CaseProbe.exe ", L""}) {
    CAPTURE(std::string(name, name + wcslen(name)));
    CHECK(KillProcessByName(name) == 0);
    CHECK(process.Running());
  }
  CHECK(KillProcessByName(L"CaseProbe.exe") == 1);
  CHECK_FALSE(process.Running());
}

TEST_CASE("a process that cannot be terminated is passed over, never waited for") {
  ScratchFolder folder(L"kill-refused");
  std::wstring probe = folder.Path(L"StubbornProbe.exe");
  REQUIRE(PlaceProbe(probe));
  Process first, second;
  REQUIRE(StartProbe(first, probe));
  REQUIRE(StartProbe(second, probe));

  // Every termination refused: the call comes back, both still run.
  g_terminateCalls = 0;
  // Two calls for two processes: each is tried once, with no second attempt, and 0 reports that
  // none was stopped.
  CHECK(KillProcessByName(L"StubbornProbe.exe", RefuseAll) == 0);
  CHECK(g_terminateCalls == 2);
  CHECK(first.Running());
  CHECK(second.Running());

  // The first refused: the next of that name is stopped instead.
  g_terminateCalls = 0;
  // The first process is refused and the second terminated, which makes two calls and one probe
  // left running. Which one that is depends on the order they are found in.
  CHECK(KillProcessByName(L"StubbornProbe.exe", RefuseFirst) == 1);
  CHECK(g_terminateCalls == 2);
  CHECK(first.Running() != second.Running());
}
