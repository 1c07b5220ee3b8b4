// tests/installer/CertificateImportTest.cpp
// The Windows 2000/XP package (run in the Windows XP prefix): seven files,
// the publisher certificate in the local machine's "root" and
// "trustedpublisher" stores, the tool and the certificate file gone again
// with the temporary folder they were written to;
// and the stand-in certificate tool on its own.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "InstallState.h"
#include "SystemTestSupport.h"
#include "core/KernelHandle.h"
#include "installer/files/PackageExtractor.h"
#include "installer/files/PackageLayout.h"
#include "tests/support/DataFileModule.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"

using testsupport::BesideThisProgram;
using testsupport::DataFileModule;
using testsupport::ReadFileBytes;

namespace {

const wchar_t *const kStores[] = {L"root", L"trustedpublisher"};

std::vector<unsigned char> PublisherCertificate() {
  return ReadFileBytes(StagedFile(L"orvancodesign.cer"));
}

void RemoveFromStores(const std::vector<unsigned char> &der) {
  for (const wchar_t *store : kStores) {
    RemoveCertificateFromMachineStore(der, store);
    REQUIRE_FALSE(CertificateInMachineStore(der, store));
  }
}

struct ToolRun {
  DWORD exitCode = 0xFFFFFFFF;
  std::string errors;  // what the tool wrote to stderr
};

// Runs the tool with the command line's parameters and waits (at most 20 s).
// Its output comes through an inherited pipe, which Process does not give.
ToolRun RunTool(const std::wstring &tool, const std::wstring &parameters) {
  ToolRun run;
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readHandle = nullptr, writeHandle = nullptr;
  REQUIRE(CreatePipe(&readHandle, &writeHandle, &inherit, 0));
  KernelHandle readEnd(readHandle), writeEnd(writeHandle);
  SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdError = writeEnd.Get();
  startup.hStdOutput = writeEnd.Get();
  startup.hStdInput = nullptr;
  std::wstring commandLine = L"\"" + tool + L"\" " + parameters;
  std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back(0);
  PROCESS_INFORMATION process = {};
  BOOL started = CreateProcessW(tool.c_str(), buffer.data(), nullptr, nullptr, TRUE,
                                CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  writeEnd.Reset();
  REQUIRE(started);
  KernelHandle child(process.hProcess), thread(process.hThread);
  char chunk[512];
  DWORD read = 0;
  while (ReadFile(readEnd.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
    run.errors.append(chunk, read);
  REQUIRE(WaitForSingleObject(child.Get(), 20000) == WAIT_OBJECT_0);
  GetExitCodeProcess(child.Get(), &run.exitCode);
  return run;
}

}  // namespace

TEST_CASE("the 2000/XP package: seven Dump lines, the certificate imported, tool and file gone") {
  std::vector<unsigned char> der = PublisherCertificate();
  REQUIRE(!der.empty());
  RemoveFromStores(der);

  DataFileModule library(BesideThisProgram(L"VocaroRes2000XP.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"xp-setup");
  // A blank in the temporary folder: the quoted path keeps the argument whole.
  ScratchFolder temp(L"xp temp");
  PackageLayout layout(OS_WINXP, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;

  CHECK(ExtractPackage(log, layout, true, library.Get(), temp.path.c_str()) != 0);
  CHECK(log.lines == std::vector<std::wstring>{
                         L"Dump : QX4410_2000XP.inf OK...\r\n", L"Dump : vocaro.cat OK...\r\n",
                         L"Dump : Vocaro.sys OK...\r\n", L"Dump : VocaroCPL.exe OK...\r\n",
                         L"Dump : VocaroTray.exe OK...\r\n", L"Dump : CertMgr.exe OK...\r\n",
                         L"Dump : orvancodesign.cer OK...\r\n"});
  CHECK(log.pumps == 7);
  for (int id = PKG_FIRST; id <= PKG_LAST_VISTA7; ++id) {
    CAPTURE(id);
    CHECK(ReadFileBytes(layout.FilePath(id)) == ReadFileBytes(StagedFile(layout.FileName(id))));
  }
  for (const wchar_t *store : kStores) {
    CAPTURE(std::string(store, store + wcslen(store)));
    CHECK(CertificateInMachineStore(der, store));
  }
  // The tool and the certificate went with their folder; nothing came beside
  // the installer.
  CHECK(FolderEntries(temp.path).empty());
  CHECK(FolderEntries(root.path) == std::vector<std::wstring>{L"Vocaro"});
  RemoveFromStores(der);
}

TEST_CASE("the certificate tool adds a file to the named store and reports what it cannot do") {
  DataFileModule library(BesideThisProgram(L"VocaroRes2000XP.dll"));
  REQUIRE(library.Get());
  ScratchFolder folder(L"cert tool");
  std::wstring tool = folder.Path(L"CertMgr.exe");
  std::wstring certificate = folder.Path(L"orvancodesign.cer");
  std::wstring notCertificate = folder.Path(L"QX4410_2000XP.inf");
  REQUIRE(DumpResource(library.Get(), L"BIN", PKG_CERT_TOOL, tool.c_str()));
  REQUIRE(DumpResource(library.Get(), L"BIN", PKG_CERTIFICATE, certificate.c_str()));
  REQUIRE(DumpResource(library.Get(), L"BIN", PKG_INF, notCertificate.c_str()));
  std::vector<unsigned char> der = PublisherCertificate();
  RemoveFromStores(der);

  ToolRun added = RunTool(tool, L"/add \"" + certificate + L"\" /c /s /r localMachine trustedpublisher");
  CHECK(added.exitCode == 0u);
  CHECK(added.errors.empty());
  CHECK(CertificateInMachineStore(der, L"trustedpublisher"));
  CHECK_FALSE(CertificateInMachineStore(der, L"root"));
  // Adding it again replaces it and still succeeds.
  CHECK(RunTool(tool, L"/add \"" + certificate + L"\" /c /s /r localMachine trustedpublisher").exitCode == 0u);

  struct Failure { std::wstring parameters; DWORD exitCode; };
  const Failure failures[] = {
      {L"", 1},
      {L"/add", 1},
      {L"/add \"" + certificate + L"\" /c /s /r localMachine", 1},           // no store
      {L"/add \"" + certificate + L"\" /s /r localMachine root", 1},         // not /c
      {L"/add \"" + certificate + L"\" /c /s /r elsewhere root", 1},         // location
      {L"/add \"" + certificate + L"\" /c /s /r localMachine root /x", 1},   // option
      {L"/add " + certificate + L" /c /s /r localMachine root", 1},          // blank splits it
      {L"/add \"" + folder.Path(L"missing.cer") + L"\" /c /s /r localMachine root", 2},
      {L"/add \"" + notCertificate + L"\" /c /s /r localMachine root", 3},
  };
  for (const Failure &f : failures) {
    CAPTURE(std::string(f.parameters.begin(), f.parameters.end()));
    ToolRun run = RunTool(tool, f.parameters);
    CHECK(run.exitCode == f.exitCode);
    CHECK(run.errors.find("CertMgr: ") != std::string::npos);
  }
  CHECK_FALSE(CertificateInMachineStore(der, L"root"));
  RemoveFromStores(der);
}
