// installer/files/PackageExtractor.cpp
#include "installer/files/PackageExtractor.h"

#include <shellapi.h>
#include <shlwapi.h>
#include <cwchar>

#include "core/KernelHandle.h"
#include "core/Paths.h"
#include "core/WideFormat.h"
#include "installer/system/DebugTrace.h"
#include "installer/files/TemporaryFolder.h"

namespace {

const wchar_t kPackageResourceType[] = L"BIN";

// True when another program has the file open. Deleting a file that is open
// elsewhere with delete sharing only marks it: the new file cannot be created
// under its name, and the old one goes when the other program lets it go.
bool OpenElsewhere(const wchar_t *path) {
  KernelHandle file(CreateFileW(path, DELETE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  return !file.Valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

void LogFileResult(InstallerLog &log, const wchar_t *format, const wchar_t *fileName) {
  wchar_t line[MAX_PATH + 32];
  FormatWide(line, MAX_PATH + 32, format, fileName);
  log.AppendLog(line);
}

}  // namespace

// WriteFile takes at most a DWORD per call anyway.
bool WriteAll(HANDLE file, const void *data, DWORD size) {
  const BYTE *bytes = static_cast<const BYTE *>(data);
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(file, bytes, size, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

int DumpResource(HMODULE library, const wchar_t *type, int id, const wchar_t *destination,
                 FileWriter write) {
  HRSRC resource = FindResourceW(library, MAKEINTRESOURCEW(id), type);
  if (!resource) return 0;
  HGLOBAL loaded = LoadResource(library, resource);
  if (!loaded) return 0;
  const void *bytes = LockResource(loaded);
  if (!bytes) return 0;
  DWORD size = SizeofResource(library, resource);

  if (PathFileExistsW(destination)) {
    // A file in use cannot be replaced: leave it whole rather than lose it.
    if (OpenElsewhere(destination)) return 0;
    DeleteFileW(destination);
  }
  KernelHandle file(CreateFileW(destination, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return 0;
  if (!write(file.Get(), bytes, size)) {
    // A partly written package file (a driver cut short) must not stay behind.
    file.Reset();
    DeleteFileW(destination);
    return 0;
  }
  return 1;
}

int DumpPackageFile(HMODULE library, int id, const wchar_t *destination, FileWriter write) {
  if (!library) {
    DebugTrace(L"DumpResource(0x%0.8x,%d,%ls)",
               static_cast<unsigned>(reinterpret_cast<UINT_PTR>(library)), id,
               destination ? destination : L"");
    return 0;
  }
  return DumpResource(library, kPackageResourceType, id, destination, write);
}

int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage) {
  return ExtractPackage(log, layout, legacyPackage, PackageLibrary(), nullptr);
}

int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage,
                   HMODULE library, const wchar_t *temporaryParent, FileWriter write,
                   ToolStarter start) {
  const int lastId = legacyPackage ? PKG_LAST_LEGACY : PKG_LAST_VISTA7;
  CreateDirectoryW(layout.installFolder, nullptr);  // an existing folder is fine
  // Not beside the installer: its folder may be read-only media, or one that
  // others can write to, and the tool runs with this process's rights.
  TemporaryFolder certificateFolder;

  for (int id = PKG_FIRST; id <= lastId; ++id) {
    const wchar_t *fileName = layout.FileName(id);
    wchar_t destination[MAX_PATH];
    bool written;
    if (id <= PKG_LAST_VISTA7) {
      written = DumpPackageFile(library, id, layout.FilePath(id), write) != 0;
    } else {
      if (id == PKG_CERT_TOOL) certificateFolder.Create(temporaryParent);
      written = certificateFolder.Valid() &&
                JoinPath(destination, certificateFolder.Path(), fileName) &&
                DumpPackageFile(library, id, destination, write) != 0;
    }
    if (!written) {
      // A certificate folder made already goes with what it holds.
      LogFileResult(log, L"Dump : %ls Fail...\r\n", fileName);
      return 0;
    }
    LogFileResult(log, L"Dump : %ls OK...\r\n", fileName);
    log.PumpMessages();
    // The tool (106) was written just before the certificate (107).
    if (id == PKG_CERTIFICATE) {
      const bool imported = ImportCertificate(certificateFolder.Path(), log, start);
      certificateFolder.Remove();
      if (!imported) return 0;
    }
  }
  return 1;
}

bool FormatCertToolParameters(const wchar_t *store, const wchar_t *certificatePath,
                              wchar_t *parameters, size_t capacity) {
  return FormatWide(parameters, capacity, L"/add \"%ls\" /c /s /r localMachine %ls",
                    certificatePath, store);
}

bool StartToolUnchecked(InstallerLog &, const wchar_t *tool, const wchar_t *parameters) {
  ShellExecuteW(nullptr, L"OPEN", tool, parameters, nullptr, SW_HIDE);
  return true;
}

bool ImportCertificate(const wchar_t *folder, InstallerLog &log, ToolStarter start) {
  wchar_t certificate[MAX_PATH];
  wchar_t tool[MAX_PATH];
  if (!JoinPath(certificate, folder, PackageFileName(PKG_CERTIFICATE, true)) ||
      !JoinPath(tool, folder, PackageFileName(PKG_CERT_TOOL, true)))
    return true;

  // The short form keeps the command line small; without short names (a volume
  // where they are off) it is the long path, which the quotes keep whole.
  wchar_t shortPath[MAX_PATH];
  DWORD length = GetShortPathNameW(certificate, shortPath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    wcsncpy(shortPath, certificate, MAX_PATH - 1);
    shortPath[MAX_PATH - 1] = 0;
  }

  static const wchar_t *const kStores[] = {L"root", L"trustedpublisher"};
  bool started = true;
  for (const wchar_t *store : kStores) {
    wchar_t parameters[MAX_PATH + 64];
    if (FormatCertToolParameters(store, shortPath, parameters, MAX_PATH + 64) &&
        !start(log, tool, parameters)) {
      started = false;
      break;
    }
    // The tool ends by itself; nothing is read back from it.
    Sleep(kCertToolWaitMs);
  }
  if (started) Sleep(kCertToolWaitMs);
  DeleteFileW(certificate);
  DeleteFileW(tool);
  return started;
}
