// tests/installer/PackageExtractorTest.cpp
// The package files written out of a resource library: the "Dump" lines, the
// files and their bytes, and every way a file can fail.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "Probe.h"
#include "SystemTestSupport.h"
#include "installer/files/PackageExtractor.h"
#include "installer/files/PackageLayout.h"
#include "tests/support/DataFileModule.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"

using namespace testsupport;

namespace {

// Runs the extraction code on the real resource libraries that lie beside the test program,
// writing into scratch folders. Most extraction cases build a layout whose two folder arguments
// are the same scratch root, pass a recording log, and then look at three things: the returned
// value, the lines logged and the files left on disk. Written files are compared with the staged
// originals. These lines stand in the order of extraction, so a case that fails midway expects the
// first few of them and then one Fail line.
const std::vector<std::wstring> kVista7Lines = {
    L"Dump : Vocaro_Vista7.inf OK...\r\n", L"Dump : vocaro.cat OK...\r\n",
    L"Dump : Vocaro.sys OK...\r\n",        L"Dump : VocaroCPL.exe OK...\r\n",
    L"Dump : VocaroTray.exe OK...\r\n",
};

// The package files of the install folder hold the staged bytes.
void CheckInstalledFiles(const PackageLayout &layout) {
  // The ids are taken as one unbroken run, so an id added between these two bounds must have both
  // a staged file and a place in the layout.
  for (int id = PKG_FIRST; id <= PKG_LAST_VISTA7; ++id) {
    CAPTURE(id);
    // The staged catalog is empty, so comparing bytes alone might not tell a missing file from a
    // correct one.
    REQUIRE(FileExists(layout.FilePath(id)));
    CHECK(ReadFileBytes(layout.FilePath(id)) ==
          ReadFileBytes(StagedFile(layout.FileName(id))));
  }
}

// A destination with room for 64 KiB a file, as a volume that fills up: it
// takes what fits of a longer write, then refuses.
constexpr DWORD kRoom = 64 * 1024;
bool WriteIntoLittleRoom(HANDLE file, const void *data, DWORD size) {
  if (size <= kRoom) return WriteAll(file, data, size);
  WriteAll(file, data, kRoom);
  SetLastError(ERROR_DISK_FULL);
  return false;
}

}  // namespace

TEST_CASE("DumpResource writes the resource's bytes and replaces what was there") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder folder(L"dump");
  std::wstring target = folder.Path(L"Vocaro.sys");
  // The old content is large and uniform: if the file were overwritten without being cut to
  // length, a shorter driver would leave a tail of 0xEE bytes and the comparison would fail.
  REQUIRE(WriteFileBytes(target, std::vector<unsigned char>(100000, 0xEE)));

  // Nonzero means success, here and in the other extraction calls.
  CHECK(DumpResource(library.Get(), L"BIN", PKG_DRIVER, target.c_str()) != 0);
  CHECK(ReadFileBytes(target) == ReadFileBytes(StagedFile(L"Vocaro.sys")));

  // A zero-length resource (the catalog) gives an empty file and succeeds.
  std::wstring catalog = folder.Path(L"vocaro.cat");
  // The three old bytes must go although there is nothing to write in their place.
  REQUIRE(WriteFileBytes(catalog, {1, 2, 3}));
  CHECK(DumpResource(library.Get(), L"BIN", PKG_CATALOG, catalog.c_str()) != 0);
  CHECK(FileExists(catalog));
  CHECK(ReadFileBytes(catalog).empty());
}

TEST_CASE("DumpResource fails without touching the file when the resource is not there") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder folder(L"dump-missing");
  std::wstring target = folder.Path(L"CertMgr.exe");
  // The two bytes serve as a marker: they survive only if the resource is looked up before the
  // destination is opened for writing.
  REQUIRE(WriteFileBytes(target, {7, 7}));
  struct Case { const wchar_t *type; int id; };
  // Three ids are missing under BIN. The last case asks for an id the library does have, but under
  // another type, so type and id must both match.
  const Case cases[] = {{L"BIN", PKG_CERT_TOOL}, {L"BIN", PKG_CERTIFICATE}, {L"BIN", 100},
                        {L"PNG", PKG_INF}};
  for (const Case &c : cases) {
    CAPTURE(c.id);
    CHECK(DumpResource(library.Get(), c.type, c.id, target.c_str()) == 0);
    CHECK(ReadFileBytes(target) == std::vector<unsigned char>{7, 7});
  }
  // No library at all: the wrapper traces and fails before looking.
  CHECK(DumpPackageFile(nullptr, PKG_INF, target.c_str()) == 0);
  CHECK(ReadFileBytes(target) == std::vector<unsigned char>{7, 7});
}

TEST_CASE("DumpResource fails when the destination cannot be created") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder folder(L"dump-locked");
  // A folder that does not exist.
  CHECK(DumpResource(library.Get(), L"BIN", PKG_TRAY,
                     folder.Path(L"absent\\VocaroTray.exe").c_str()) == 0);
  // A file held open without sharing, as a running program's file is.
  std::wstring locked = folder.Path(L"VocaroTray.exe");
  REQUIRE(WriteFileBytes(locked, {9}));
  HANDLE holder = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(holder != INVALID_HANDLE_VALUE);
  CHECK(DumpResource(library.Get(), L"BIN", PKG_TRAY, locked.c_str()) == 0);
  // The handle shares nothing, so it has to be closed before the file can be opened again and
  // read.
  CloseHandle(holder);
  CHECK(ReadFileBytes(locked) == std::vector<unsigned char>{9});
}

TEST_CASE("ExtractPackage on Vista/7 writes five files with five Dump lines") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"extract");
  // With the scratch root in both places, the install folder becomes Vocaro directly below it, and
  // nothing is written to the real program folder.
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;

  CHECK(ExtractPackage(log, layout, false, library.Get(), root.path.c_str()) != 0);
  CHECK(log.lines == kVista7Lines);
  // One pump for each file written; the case without a library expects none, so a failed file does
  // not pump.
  CHECK(log.pumps == 5);
  CheckInstalledFiles(layout);
  // No certificate folder for the Vista/7 package.
  CHECK(FolderEntries(root.path) == std::vector<std::wstring>{L"Vocaro"});

  // Files of an earlier installation are written anew.
  REQUIRE(WriteFileBytes(layout.trayPath, {1, 2, 3}));
  REQUIRE(WriteFileBytes(layout.infPath, {}));
  RecordingLog again;
  CHECK(ExtractPackage(again, layout, false, library.Get(), root.path.c_str()) != 0);
  CHECK(again.lines == kVista7Lines);
  CheckInstalledFiles(layout);
}

TEST_CASE("ExtractPackage without a library fails at the INF") {
  ScratchFolder root(L"extract-nolib");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;
  CHECK(ExtractPackage(log, layout, false, nullptr, root.path.c_str()) == 0);
  CHECK(log.lines == std::vector<std::wstring>{L"Dump : Vocaro_Vista7.inf Fail...\r\n"});
  CHECK(log.pumps == 0);
  CHECK_FALSE(FileExists(layout.infPath));

  // The layout's system picks the INF name, so the same failure is reported under another file
  // name for 2000/XP.
  PackageLayout legacy(OS_WINXP, false, root.path.c_str(), root.path.c_str());
  RecordingLog legacyLog;
  CHECK(ExtractPackage(legacyLog, legacy, true, nullptr, root.path.c_str()) == 0);
  CHECK(legacyLog.lines == std::vector<std::wstring>{L"Dump : QX4410_2000XP.inf Fail...\r\n"});
}

TEST_CASE("a library cut short is not opened, and the extraction fails at the INF") {
  ScratchFolder root(L"extract-cut");
  std::vector<unsigned char> image =
      ReadFileBytes(BesideThisProgram(L"VocaroResVista7x86.dll"));
  // Ensures that the half kept below is more than 0x800 bytes, so the cut file still starts like a
  // program file and is not just a few stray bytes.
  REQUIRE(image.size() > 0x1000);
  std::wstring cut = root.Path(L"VocaroResVista7x86.dll");
  REQUIRE(WriteFileBytes(
      cut, std::vector<unsigned char>(image.begin(), image.begin() + image.size() / 2)));
  CHECK(LoadPackageLibrary(cut.c_str()) == nullptr);
  // The error code belongs to the last Windows call, so this check must come straight after the
  // failed load.
  CHECK(GetLastError() == static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
  // The failed load must leave no library behind. This also needs the process to start the case
  // without one; the other cases map theirs through DataFileModule, not through
  // LoadPackageLibrary.
  REQUIRE(PackageLibrary() == nullptr);
  CHECK(LoadPackageLibrary(root.Path(L"missing.dll").c_str()) == nullptr);

  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;
  CHECK(ExtractPackage(log, layout, false, PackageLibrary(), root.path.c_str()) == 0);
  CHECK(log.lines == std::vector<std::wstring>{L"Dump : Vocaro_Vista7.inf Fail...\r\n"});
  CHECK_FALSE(FileExists(layout.infPath));
}

TEST_CASE("the debug traces name the library that did not open and the file not written") {
  DebugOutputCapture capture;
  REQUIRE(capture.Ready());
  ScratchFolder root(L"traces");
  std::wstring missing = root.Path(L"VocaroResVista7x86.dll");
  // The capture is armed anew before each traced call, and each Take is paired with the call just
  // before it.
  capture.Arm();
  CHECK(LoadPackageLibrary(missing.c_str()) == nullptr);
  // The trace gives the null handle, the error code and the path; 2 is ERROR_FILE_NOT_FOUND.
  // Narrowing the path character by character works for plain ASCII paths.
  CHECK(capture.Take() == "0x00000000 2 " + std::string(missing.begin(), missing.end()));

  capture.Arm();
  // The path is only there to be traced: without a library the call fails before it touches the
  // file. The 101 in the trace is PKG_INF.
  CHECK(DumpPackageFile(nullptr, PKG_INF, L"C:\\Program Files\\Vocaro\\Vocaro_Vista7.inf") == 0);
  CHECK(capture.Take() == "DumpResource(0x00000000,101,C:\\Program Files\\Vocaro\\Vocaro_Vista7.inf)");
}

TEST_CASE("ExtractPackage stops at a file the library lacks; the files before it stay") {
  // The Vista/7 library holds no certificate tool: the 2000/XP sequence ends there.
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"extract-noid");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;
  // The flag and the layout are set apart on purpose of the case: the Windows 7 layout names the
  // five files, while true makes the sequence go on to the certificate tool.
  CHECK(ExtractPackage(log, layout, true, library.Get(), root.path.c_str()) == 0);
  std::vector<std::wstring> expected = kVista7Lines;
  expected.push_back(L"Dump : CertMgr.exe Fail...\r\n");
  CHECK(log.lines == expected);
  CheckInstalledFiles(layout);
  // The folder made for the tool went again.
  CHECK(FolderEntries(root.path) == std::vector<std::wstring>{L"Vocaro"});
}

TEST_CASE("a certificate folder that cannot be made fails the 2000/XP package at the tool") {
  DataFileModule library(BesideThisProgram(L"VocaroRes2000XP.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"extract-notemp");
  PackageLayout layout(OS_WINXP, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;
  // The last argument names a folder that does not exist, and CreateDirectoryW does not make
  // missing parents, so no certificate folder can be made below it.
  const std::wstring absent = root.Path(L"absent");
  CHECK(ExtractPackage(log, layout, true, library.Get(), absent.c_str()) == 0);
  REQUIRE(log.lines.size() == 6);
  CHECK(log.lines[4] == L"Dump : VocaroTray.exe OK...\r\n");
  CHECK(log.lines[5] == L"Dump : CertMgr.exe Fail...\r\n");
  CHECK(FolderEntries(root.path) == std::vector<std::wstring>{L"Vocaro"});
}

TEST_CASE("a program file written in part is deleted, and the step fails at it") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  REQUIRE(ReadFileBytes(StagedFile(L"VocaroCPL.exe")).size() > kRoom);
  ScratchFolder root(L"extract-cut-short");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  RecordingLog log;
  CHECK(ExtractPackage(log, layout, false, library.Get(), root.path.c_str(),
                       WriteIntoLittleRoom) == 0);
  CHECK(log.lines == std::vector<std::wstring>{kVista7Lines[0], kVista7Lines[1], kVista7Lines[2],
                                               L"Dump : VocaroCPL.exe Fail...\r\n"});
  CHECK_FALSE(FileExists(layout.controlPanelPath));
  CHECK_FALSE(FileExists(layout.trayPath));
  for (int id = PKG_FIRST; id < PKG_CONTROL_PANEL; ++id) {
    CAPTURE(id);
    CHECK(ReadFileBytes(layout.FilePath(id)) == ReadFileBytes(StagedFile(layout.FileName(id))));
  }
}

TEST_CASE("ExtractPackage stops at a program file in use") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"extract-locked");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  // The folder is made in advance so that a file can be held open in it; the extraction must
  // accept a folder that already exists.
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  REQUIRE(WriteFileBytes(layout.controlPanelPath, {5}));
  HANDLE holder = CreateFileW(layout.controlPanelPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(holder != INVALID_HANDLE_VALUE);
  RecordingLog log;
  CHECK(ExtractPackage(log, layout, false, library.Get(), root.path.c_str()) == 0);
  CloseHandle(holder);
  // The driver before the locked file is still reported as written, and nothing after the locked
  // file is tried.
  CHECK(log.lines == std::vector<std::wstring>{kVista7Lines[0], kVista7Lines[1], kVista7Lines[2],
                                               L"Dump : VocaroCPL.exe Fail...\r\n"});
  CHECK(ReadFileBytes(layout.controlPanelPath) == std::vector<unsigned char>{5});
  CHECK_FALSE(FileExists(layout.trayPath));
}

TEST_CASE("a running tray is not stopped: its program file cannot be replaced and the step fails") {
  DataFileModule library(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(library.Get());
  ScratchFolder root(L"extract-running");
  PackageLayout layout(OS_WIN7, false, root.path.c_str(), root.path.c_str());
  REQUIRE(CreateDirectoryW(layout.installFolder, nullptr));
  REQUIRE(PlaceProbe(layout.trayPath));
  // The bytes are taken before the program starts, to compare with what is there after the failed
  // step.
  std::vector<unsigned char> running = ReadFileBytes(layout.trayPath);
  testsupport::Process tray;
  REQUIRE(StartProbe(tray, layout.trayPath));
  // The report shows that the program is really running; without this wait the extraction could
  // race its start. Windows does not let the file of a running program be opened for writing.
  REQUIRE(WaitForProbeReport(layout.trayPath).present);

  RecordingLog log;
  CHECK(ExtractPackage(log, layout, false, library.Get(), root.path.c_str()) == 0);
  // The first four lines stay OK, and the tray's, the fifth, turns into the Fail line.
  std::vector<std::wstring> expected(kVista7Lines.begin(), kVista7Lines.begin() + 4);
  expected.push_back(L"Dump : VocaroTray.exe Fail...\r\n");
  CHECK(log.lines == expected);
  CHECK(tray.Running());
  CHECK(ReadFileBytes(layout.trayPath) == running);
}

TEST_CASE("the certificate tool's parameters quote the path") {
  wchar_t text[MAX_PATH + 64];
  // The store name is the first argument but ends the text. The size is counted in characters,
  // with 64 beyond MAX_PATH for the fixed words.
  REQUIRE(FormatCertToolParameters(L"root", L"C:\\PROGRA~1\\ORVANC~1.CER", text, MAX_PATH + 64));
  CHECK(std::wstring(text) == L"/add \"C:\\PROGRA~1\\ORVANC~1.CER\" /c /s /r localMachine root");
  // This path has a space, so without the quotes the tool would see two arguments.
  REQUIRE(FormatCertToolParameters(L"trustedpublisher", L"D:\\my setup\\orvancodesign.cer", text,
                                   MAX_PATH + 64));
  CHECK(std::wstring(text) ==
        L"/add \"D:\\my setup\\orvancodesign.cer\" /c /s /r localMachine trustedpublisher");
  // Too small a buffer: false and a terminated text.
  wchar_t small[16];
  CHECK_FALSE(FormatCertToolParameters(L"root", L"C:\\a.cer", small, 16));
  // The cut text fills the buffer: 15 characters and the terminator make 16.
  CHECK(wcslen(small) == 15);
}
