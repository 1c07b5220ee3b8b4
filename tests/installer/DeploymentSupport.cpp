// tests/installer/DeploymentSupport.cpp
#include "DeploymentSupport.h"

#include <initializer_list>
#include "core/FileSearch.h"
#include "core/KernelHandle.h"
#include "ExpectedResults.h"
#include "InstallState.h"
#include "InfStore.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "installer/deployment/InstallLog.h"
#include "installer/deployment/UninstallEntry.h"
#include "installer/system/SystemInfo.h"
#include "tests/support/ResourceBytes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/TopLevelWindows.h"
#include "tests/support/VersionRecord.h"

using namespace testsupport;

namespace {

// Windows keeps file operations for the next boot in this value, as a list of path and new-name
// texts that the session manager works through in order.
const wchar_t kSessionManager[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
const wchar_t kPendingValue[] = L"PendingFileRenameOperations";

// Adds up the sizes of the files directly in the folder; subfolders are not entered. The folder
// must end with a backslash, because "*" is appended as it stands. A folder that cannot be listed
// counts as 0 bytes.
ULONGLONG FolderBytes(const std::wstring &folder) {
  ULONGLONG bytes = 0;
  WIN32_FIND_DATAW data;
  const FileSearch find(FindFirstFileW((folder + L"*").c_str(), &data));
  if (!find) return 0;
  do {
    // The size comes in two 32-bit halves; the high one is widened before the shift, or its bits
    // would be lost.
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      bytes += (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  } while (FindNextFileW(find.Get(), &data));
  return bytes;
}

bool AnyVisibleWindow(DWORD processId) {
  return !FindTopLevelWindows(processId, {nullptr, nullptr, true}).empty();
}

}  // namespace

// Sorts the key's values by type into texts and numbers. Without the key the result is empty with
// exists left unset, so callers can tell "no entry" from an entry with wrong values. Values of
// other types are left out of both maps.
UninstallEntryValues ReadUninstallEntry() {
  UninstallEntryValues entry;
  std::map<std::wstring, RegistryValue> values;
  if (!ReadRegistryValues(HKEY_LOCAL_MACHINE, kUninstallKeyPath, values)) return entry;
  entry.exists = true;
  for (const auto &value : values) {
    if (value.second.type == REG_SZ) entry.texts[value.first] = value.second.Text();
    // The size is checked first because the next line reads four bytes straight from the buffer.
    if (value.second.type == REG_DWORD && value.second.bytes.size() == 4)
      entry.numbers[value.first] = *reinterpret_cast<const DWORD *>(value.second.bytes.data());
  }
  return entry;
}

// Compares the entry with what an install into this folder has to write and returns one line per
// difference, empty when all agree. installFolder must end with a backslash, since file names are
// appended directly. The expected version and publisher come from the installer copy in that
// folder, so this does not show which release was installed; InstallDifferences checks that.
std::wstring EntryDifferences(const UninstallEntryValues &entry, const std::wstring &installFolder) {
  if (!entry.exists) return L"no entry\n";
  const std::wstring copy = installFolder + L"VocaroInstaller.exe";
  // The version and the company as the installer's version record has them.
  const VersionRecord record(copy);
  const std::map<std::wstring, std::wstring> texts = {
      {L"DisplayName", L"Vocaro"},
      {L"DisplayVersion", record.Text(L"040904b0", L"FileVersion")},
      {L"Publisher", record.Text(L"040904b0", L"CompanyName")},
      {L"InstallLocation", installFolder},
      {L"DisplayIcon", installFolder + L"VocaroCPL.exe"},
      {L"UninstallString", L"\"" + copy + L"\" /uninstall"},
      {L"QuietUninstallString", L"\"" + copy + L"\" /uninstall /quiet"},
  };
  // Kilobytes rounded up: 2048 bytes give 2, 2049 bytes give (2049 + 1023) / 1024 = 3. The files
  // are measured now, so a file added to the folder after the install shows up here as a wrong
  // EstimatedSize.
  const DWORD sizeKb = static_cast<DWORD>((FolderBytes(installFolder) + 1023) / 1024);
  const std::map<std::wstring, DWORD> numbers = {
      {L"NoModify", 1}, {L"NoRepair", 1}, {L"EstimatedSize", sizeKb}};
  std::wstring differences;
  for (const auto &text : texts) {
    auto found = entry.texts.find(text.first);
    if (found == entry.texts.end() || found->second != text.second)
      differences += text.first + L": " +
                     (found == entry.texts.end() ? L"(missing)" : found->second) + L"\n";
  }
  for (const auto &number : numbers) {
    auto found = entry.numbers.find(number.first);
    if (found == entry.numbers.end() || found->second != number.second)
      differences += number.first + L": " +
                     (found == entry.numbers.end() ? L"(missing)" : std::to_wstring(found->second)) +
                     L" instead of " + std::to_wstring(number.second) + L"\n";
  }
  // The loops above look up expected names alone, so a surplus value would pass them; the count
  // catches it. A missing value changes the count too and is then reported twice.
  if (entry.texts.size() + entry.numbers.size() != texts.size() + numbers.size())
    differences += L"other values\n";
  return differences;
}

namespace {

// The whole log file decoded from UTF-8 after its byte-order mark.
bool ReadWholeLog(const std::wstring &path, std::wstring &text) {
  text.clear();
  const std::string bytes = ReadFileText(path);
  // A file shorter than three bytes, or one read as empty, fails this comparison as well, so the
  // subtraction below cannot go negative.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") != 0) return false;
  const int length = static_cast<int>(bytes.size()) - 3;
  // A log with the mark and nothing else is valid and empty. It must return here because
  // MultiByteToWideChar fails on a length of 0, which would look like a decoding error.
  if (length == 0) return true;
  // The first call only counts the characters, the second fills the text. The length is passed
  // explicitly, so no terminating null is counted or written.
  const int chars = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, length, nullptr, 0);
  if (chars <= 0) return false;
  text.resize(static_cast<size_t>(chars));
  MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, length, &text[0], chars);
  return true;
}

// Splits the header's four lines off text; false when they are not there.
// (Which version a run writes, the release it comes from says.)
bool SplitHeader(std::wstring &text, std::wstring &header) {
  const std::wstring starts[] = {L"VocaroInstaller ", L"Started: ", L"Account: ",
                                 L"Command line: "};
  size_t at = 0;
  for (const std::wstring &start : starts) {
    if (text.compare(at, start.size(), start) != 0) return false;
    at = text.find(L"\r\n", at);
    if (at == std::wstring::npos) return false;
    // Steps over the line end. After the last line, at is the length of the whole header,
    // including its final line end.
    at += 2;
  }
  header = text.substr(0, at);
  text.erase(0, at);
  return true;
}

}  // namespace

// Gives the log without its header, whose time, account and command line differ from run to run
// and would spoil a comparison with ExpectedLog. False when the byte-order mark or one of the
// header lines is missing.
bool ReadLog(const std::wstring &path, std::wstring &text) {
  std::wstring header;
  return ReadWholeLog(path, text) && SplitHeader(text, header);
}

bool ReadLogHeader(const std::wstring &path, std::wstring &header) {
  std::wstring text;
  return ReadWholeLog(path, text) && SplitHeader(text, header);
}

// The text a log must have after its header: the status lines, then the result lines for the exit
// code. Tests compare the whole string, so an extra, missing or reordered line fails them.
std::wstring ExpectedLog(const std::wstring &statusLines, int exitCode) {
  std::wstring log = statusLines;
  // Status text such as a usage message may come without a line end; it is added so that the
  // result starts on its own line. Empty status text gets none, or the log would have to begin
  // with a blank line.
  if (!log.empty() && log.back() != L'\n') log += L"\r\n";
  return log + ExpectedResultLines(exitCode);
}

// The paths waiting to be deleted at the next restart, in the order Windows will take them.
// Waiting renames, whose second text is not empty, are left out. Without the value the list is
// empty.
std::vector<std::wstring> PendingDeletions() {
  std::vector<std::wstring> paths;
  DWORD type = 0;
  std::vector<BYTE> bytes;
  if (!ReadRegistryValue(HKEY_LOCAL_MACHINE, kSessionManager, kPendingValue, type, bytes))
    return paths;
  // Pairs of texts: the path, then its new name (empty for a deletion).
  std::vector<std::wstring> texts;
  const wchar_t *at = reinterpret_cast<const wchar_t *>(bytes.data());
  const size_t count = bytes.size() / sizeof(wchar_t);
  std::wstring current;
  // Splits at the nulls and keeps empty texts, since an empty second text is what marks a
  // deletion. Characters after the last null are dropped.
  for (size_t i = 0; i < count; ++i) {
    if (at[i] != 0) {
      current += at[i];
      continue;
    }
    texts.push_back(current);
    current.clear();
  }
  // Steps by pairs. The list's own terminator adds a last empty text: one deletion gives path, "",
  // "", and i + 1 < 3 takes the first two and leaves the third alone.
  for (size_t i = 0; i + 1 < texts.size(); i += 2)
    if (!texts[i].empty() && texts[i + 1].empty()) {
      std::wstring path = texts[i];
      if (path.compare(0, 4, L"\\??\\") == 0) path.erase(0, 4);
      paths.push_back(path);
    }
  return paths;
}

// Removes the whole value, including entries that other programs put there, so it belongs on a
// test machine only.
void ClearPendingDeletions() {
  DeleteRegistryValue(HKEY_LOCAL_MACHINE, kSessionManager, kPendingValue);
}

// Reads the registry at the moment of the call. Call it after the run whose log is checked and
// before PackageLeftovers, which clears the list.
std::wstring PendingLines() {
  std::wstring lines;
  for (const std::wstring &path : PendingDeletions())
    lines += L"Deleted at the next restart: " + path + L"\r\n";
  return lines;
}

// Lists what an uninstall left behind, empty when nothing but the uninstaller's moved copy waits
// for the restart. It also tidies up: it deletes that copy and clears the pending list, so a
// second call on the same state gives a different answer.
std::wstring PackageLeftovers(const std::wstring &log) {
  std::wstring left;
  if (FileExists(InstallFolder())) left += L"the install folder\n";
  std::wstring entry;
  if (ReadStartupEntry(entry)) left += L"the start entry\n";
  if (ReadUninstallEntry().exists) left += L"the Programs and Features entry\n";
  for (const wchar_t *program : {L"VocaroTray.exe", L"VocaroCPL.exe"})
    if (!ProcessIdsNamed(program).empty()) left += std::wstring(program) + L" running\n";
  const std::vector<std::wstring> pending = PendingDeletions();
  wchar_t temp[MAX_PATH];
  const DWORD n = GetTempPathW(MAX_PATH, temp);
  // GetTempPathW returns the path with its closing backslash. Processes started by RunWatched
  // inherit this environment, so they resolve the same temporary folder.
  const std::wstring prefix = std::wstring(temp, n > 0 && n < MAX_PATH ? n : 0) + L"VocaroUninstall-";
  // The file has to come before its folder, because a folder can be removed only once it is empty.
  // The size is tested first, which keeps the indexing within the list.
  const bool expected = pending.size() == 2 && pending[1].compare(0, prefix.size(), prefix) == 0 &&
                        pending[0] == pending[1] + L"\\VocaroInstaller.exe";
  if (!expected) {
    left += L"waiting for the restart:";
    for (const std::wstring &path : pending) left += L" " + path;
    left += L"\n";
  } else {
    if (log.find(PendingLines()) == std::wstring::npos) left += L"the log names no pending deletion\n";
    // Does now what the restart would do, in the same order. If the file cannot be deleted, the
    // folder is not tried.
    if (!DeleteFileW(pending[0].c_str()) || !RemoveDirectoryW(pending[1].c_str()))
      left += L"the moved copy cannot be deleted\n";
  }
  ClearPendingDeletions();
  return left;
}

// Starts the command and polls until it ends or ms have passed. Three outcomes: not started,
// started but ended at the deadline, and ended with its exit code; callers test ended before they
// trust exitCode. Without a desktop name the program gets the caller's desktop.
WatchedRun RunWatched(const std::wstring &commandLine, DWORD ms, const wchar_t *desktop) {
  WatchedRun run;
  // CreateProcessW may write into the command line, so it gets a writable copy with its own
  // terminating null.
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  std::wstring desktopName = desktop ? desktop : L"";
  if (desktop) startup.lpDesktop = &desktopName[0];
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info))
    return run;
  const KernelHandle process(info.hProcess);
  const KernelHandle thread(info.hThread);
  run.started = true;
  const DWORD start = GetTickCount();
  for (;;) {
    // Looks before each wait of 10 ms, so even a program that ends at once is checked one time.
    // Windows of child processes have another process id and do not count.
    if (AnyVisibleWindow(info.dwProcessId)) run.windowSeen = true;
    if (WaitForSingleObject(process.Get(), 10) == WAIT_OBJECT_0) break;
    // The unsigned difference stays right when the tick count wraps to 0 during the run.
    if (GetTickCount() - start > ms) {
      // The 99 is not passed on: ended stays false and the exit code is not read. The wait that
      // follows lets the process release its files before the caller cleans up.
      TerminateProcess(process.Get(), 99);
      WaitForSingleObject(process.Get(), 5000);
      return run;
    }
  }
  run.ended = true;
  GetExitCodeProcess(process.Get(), &run.exitCode);
  return run;
}

std::wstring InstallerCommand(const std::wstring &folder, const std::wstring &arguments) {
  return L"\"" + folder + L"\\VocaroInstaller.exe\" " + arguments;
}

// Takes apart a command whose program is quoted. For "C:\a.exe" /uninstall the closing quote is at
// 9, so the path is the 8 characters from 1 and the arguments start at 11. A command that ends at
// the quote gives empty arguments. When something other than a blank follows the quote the result
// is false, though both outputs are already set.
bool SplitCommand(const std::wstring &command, std::wstring &path, std::wstring &arguments) {
  if (command.size() < 2 || command[0] != L'"') return false;
  const size_t end = command.find(L'"', 1);
  if (end == std::wstring::npos) return false;
  path = command.substr(1, end - 1);
  arguments = end + 2 <= command.size() ? command.substr(end + 2) : L"";
  return end + 1 == command.size() || command[end + 1] == L' ';
}

// Copies the installer's files into a fresh folder, from the given release or, when that is empty,
// from the shipped folder. Only the last folder level is created, so the parent must exist. After
// the first failure nothing more is copied and placed_ stays false.
ShippedCopy::ShippedCopy(const std::wstring &folder, const std::wstring &release)
    : folder_(folder) {
  const std::wstring from = release.empty() ? ShippedFolder() : release;
  DeleteTree(folder_);
  placed_ = CreateDirectoryW(folder_.c_str(), nullptr) != 0;
  for (const std::wstring &file : InstallerFiles())
    placed_ = placed_ && CopyFileW((from + L"\\" + file).c_str(),
                                   (folder_ + L"\\" + file).c_str(), FALSE) != 0;
}

// The folder goes with the object, so commands built from it work only while the object lives.
ShippedCopy::~ShippedCopy() { DeleteTree(folder_); }

const wchar_t kLogFolder[] = L"C:\\vocaro-deploy-logs";

std::wstring LogPath(const wchar_t *name) { return std::wstring(kLogFolder) + L"\\" + name; }

std::wstring LogText(const wchar_t *name) {
  std::wstring text;
  if (!ReadLog(LogPath(name), text)) return L"(no log with a byte-order mark)";
  return text;
}

// Clears what an earlier test may have left, then registers the headsets and makes an empty log
// folder. A constructor cannot return a result, so problems are collected in failure, which tests
// require to be empty before they go on.
CleanMachine::CleanMachine() {
  ClearInstallation();
  ClearPendingDeletions();
  failure = standin::RegisterHeadsets();
  DeleteTree(kLogFolder);
  if (!CreateDirectoryW(kLogFolder, nullptr)) failure += L"no log folder";
}

CleanMachine::~CleanMachine() {
  ClearInstallation();
  ClearPendingDeletions();
  DeleteTree(kLogFolder);
  standin::RegisterHeadsets();
}

// The log path is not quoted, so logName must have no blanks. statusLines is built before the run
// starts; text that depends on the run's outcome, such as PendingLines, cannot be passed here.
std::wstring QuietRunDifferences(const std::wstring &command, const wchar_t *logName,
                                 DWORD exitCode, const std::wstring &statusLines) {
  const WatchedRun run = RunWatched(command + L" /log " + LogPath(logName));
  if (!run.ended) return L"it did not end\n";
  std::wstring differences;
  if (run.exitCode != exitCode) differences += L"exit code " + std::to_wstring(run.exitCode) + L"\n";
  if (run.windowSeen) differences += L"a window was shown\n";
  const std::wstring log = LogText(logName);
  if (log != ExpectedLog(statusLines, static_cast<int>(exitCode))) differences += L"the log:\n" + log;
  return differences;
}

namespace {
bool LegacySystem() { return CheckOperatingSystem().legacyPackage; }
}  // namespace

// The opening status lines for this system. They are compared character for character with the
// log, so the spelling and blanks here must match what the installer writes.
std::wstring CheckLines(bool installed, bool deviceFound) {
  return std::wstring(L"Check Version : ") + CheckOperatingSystem().description +
         L"Check OS : OK.\r\n" +
         (installed ? L"Check Driver Packet : Installed.\r\n"
                    : L"Check Driver Packet : Not Install.\r\n") +
         (deviceFound ? L"Check Decvice : Found.\r\n" : L"Check Decvice : Not Found.\r\n");
}

// One line per dumped file, in the order of the package list; legacy systems get the certificate
// tool and the certificate after the package files.
std::wstring InstallLines() {
  std::vector<std::wstring> names = PackageFileNames(LegacySystem());
  if (LegacySystem()) {
    names.push_back(L"CertMgr.exe");
    names.push_back(L"orvancodesign.cer");
  }
  std::wstring lines = L"Installing .... \r\n";
  for (const std::wstring &name : names) lines += L"Dump : " + name + L" OK...\r\n";
  return lines;
}

std::wstring ReleaseVersion(const std::wstring &release) {
  return VersionRecord(release + L"\\VocaroInstaller.exe").Text(L"040904b0", L"FileVersion");
}

// Compares the installed state with a release folder, given without a closing backslash: files,
// installer copy, registry entries, driver store and running tray. Empty when all agree.
std::wstring InstallDifferences(const std::wstring &release) {
  std::wstring differences;
  const bool legacy = LegacySystem();
  const std::wstring library =
      release + (legacy ? L"\\VocaroRes2000XP.dll" : L"\\VocaroResVista7x86.dll");
  const std::wstring folder = InstallFolder();
  const std::vector<std::wstring> names = PackageFileNames(legacy);
  for (size_t i = 0; i < names.size(); ++i) {
    // The resource ids follow the order of the names: the first file is 101, the third 103.
    // Reordering the list would compare files with the wrong resources.
    const std::vector<unsigned char> expected =
        ModuleResourceBytes(library, L"BIN", MAKEINTRESOURCEW(101 + static_cast<int>(i)));
    // The catalog is empty: a file that is there with the resource's bytes.
    if (!FileExists(folder + names[i]) || ReadFileBytes(folder + names[i]) != expected)
      differences += names[i] + L" is not the release's\n";
  }
  if (ReadFileBytes(folder + L"VocaroInstaller.exe") !=
      ReadFileBytes(release + L"\\VocaroInstaller.exe"))
    differences += L"the installer copy is not the release's\n";
  const UninstallEntryValues entry = ReadUninstallEntry();
  differences += EntryDifferences(entry, folder);
  auto version = entry.texts.find(L"DisplayVersion");
  // EntryDifferences has already reported a missing entry, so the version is checked only when
  // there is one.
  if (entry.exists && (version == entry.texts.end() || version->second != ReleaseVersion(release)))
    differences += L"DisplayVersion is not the release's\n";
  std::wstring command;
  if (!ReadStartupEntry(command) || command != L"\"" + folder + L"VocaroTray.exe\"")
    differences += L"no start entry for the tray\n";
  if (!FileExists(StorePath(names[0]))) differences += L"no package INF in the store\n";
  bool trayRuns = false;
  // Another copy of the tray may run from elsewhere, so the name alone proves nothing; one process
  // with the installed image path is enough.
  for (DWORD id : ProcessIdsNamed(L"VocaroTray.exe"))
    trayRuns = trayRuns || ProcessImagePath(id) == folder + L"VocaroTray.exe";
  if (!trayRuns) differences += L"no tray running from the install folder\n";
  return differences;
}

// One line per file with its name and last write time. Equal texts before and after a run show
// that no file was added, removed or given a new write time. A folder that cannot be listed gives
// an empty text.
std::wstring InstallFolderStamps() {
  std::wstring stamps;
  WIN32_FIND_DATAW data;
  const FileSearch find(FindFirstFileW((InstallFolder() + L"*").c_str(), &data));
  if (!find) return stamps;
  do {
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    stamps += std::wstring(data.cFileName) + L" " + std::to_wstring(data.ftLastWriteTime.dwHighDateTime) +
              L":" + std::to_wstring(data.ftLastWriteTime.dwLowDateTime) + L"\n";
  } while (FindNextFileW(find.Get(), &data));
  return stamps;
}
