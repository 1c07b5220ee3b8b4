// installer/files/PackageExtractor.h
// The first install step: the package files written out of the resource
// library, and on 2000/XP the publisher certificate handed to the
// certificate tool.
#pragma once
#include <windows.h>
#include "installer/files/PackageLayout.h"
#include "installer/system/StatusLog.h"

// Writes all size bytes to file; false when the file took fewer.
using FileWriter = bool (*)(HANDLE file, const void *data, DWORD size);
bool WriteAll(HANDLE file, const void *data, DWORD size);

// Writes the resource (type, id) of library to destination with write,
// replacing any file there. Nonzero when the file was created and written
// completely; a file written in part is deleted again.
int DumpResource(HMODULE library, const wchar_t *type, int id, const wchar_t *destination,
                 FileWriter write = WriteAll);
// DumpResource of a "BIN" package file; with no library it traces and fails.
int DumpPackageFile(HMODULE library, int id, const wchar_t *destination,
                    FileWriter write = WriteAll);

// Writes the package files, one "Dump" line each: 101 to 105 into the install
// folder; with the 2000/XP package also 106 and 107 into a folder of this
// install's own under the temporary folder, where the certificate is then
// imported and which goes again with both files. Stops at the first file that
// fails. Nonzero on success.
int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage);
// How the certificate tool is started: with its full path and parameters,
// hidden. False when it could not be started; that fails the step.
using ToolStarter = bool (*)(InstallerLog &log, const wchar_t *tool, const wchar_t *parameters);
// The shell's start of the tool, its result not read back: always true.
bool StartToolUnchecked(InstallerLog &log, const wchar_t *tool, const wchar_t *parameters);

// The same with the library given, the certificate's folder made under
// temporaryParent (TemporaryParent() when null), every file written with
// write and the certificate tool started with start.
int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage,
                   HMODULE library, const wchar_t *temporaryParent,
                   FileWriter write = WriteAll, ToolStarter start = StartToolUnchecked);

// The certificate tool's parameters that add the certificate file at path to
// the local machine's store; the path is quoted so that a blank cannot split it.
bool FormatCertToolParameters(const wchar_t *store, const wchar_t *certificatePath,
                              wchar_t *parameters, size_t capacity);
// The wait after each start of the certificate tool, and once more before
// its files are deleted: the tool ends by itself and is not waited for.
constexpr DWORD kCertToolWaitMs = 1000;

// Has the tool in folder add the certificate there to the "root" and
// "trustedpublisher" stores, waits for it, and deletes both files. False when
// start could not start the tool.
bool ImportCertificate(const wchar_t *folder, InstallerLog &log,
                       ToolStarter start = StartToolUnchecked);
