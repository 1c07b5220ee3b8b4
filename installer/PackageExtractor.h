// installer/PackageExtractor.h
// The first install step: the package files written out of the resource
// library, and on 2000/XP the publisher certificate handed to the
// certificate tool.
#pragma once
#include <windows.h>
#include "installer/PackageLayout.h"
#include "installer/StatusLog.h"

// Writes the resource (type, id) of library to destination, replacing any
// file there. Nonzero when the file was created and written completely.
int DumpResource(HMODULE library, const wchar_t *type, int id, const wchar_t *destination);
// DumpResource of a "BIN" package file; with no library it traces and fails.
int DumpPackageFile(HMODULE library, int id, const wchar_t *destination);

// Writes the package files (101 to 105; with the 2000/XP package also 106 and
// 107 beside the installer, then imports the certificate), one "Dump" line
// each; stops at the first file that fails. Nonzero on success.
int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage);
// The same with the library and the installer's folder given.
int ExtractPackage(InstallerLog &log, const PackageLayout &layout, bool legacyPackage,
                   HMODULE library, const wchar_t *installerFolder);

// The certificate tool's parameters that add the certificate file at path to
// the local machine's store; the path is quoted so that a blank cannot split it.
bool FormatCertToolParameters(const wchar_t *store, const wchar_t *certificatePath,
                              wchar_t *parameters, size_t capacity);
// Has the tool beside the installer add the certificate there to the "root"
// and "trustedpublisher" stores, waits for it, and deletes both files.
void ImportCertificate(const wchar_t *installerFolder);
