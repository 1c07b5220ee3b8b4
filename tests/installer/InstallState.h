// tests/installer/InstallState.h
// What an install leaves on the machine, read and cleared by the tests: the
// install folder, the start entry, the INF store, the driver service, the
// headsets, running programs and the certificate stores.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// C:\Program Files\Vocaro\ (with the backslash), as the installer builds it.
std::wstring InstallFolder();
// The five package files of the Vista/7 or the 2000/XP package, in order.
std::vector<std::wstring> PackageFileNames(bool legacy);

// The start entry (the Run key's value "VocaroTray"): its REG_SZ data, or
// false when the value is missing; written and deleted through the Run key
// of tests/support.
bool ReadStartupEntry(std::wstring &data);
void DeleteStartupEntry();
bool WriteStartupEntry(const std::wstring &data);
// Removes the whole Run key, or puts it back empty.
bool DeleteRunKey();
bool CreateRunKey();

// The full path of the program a process runs, or empty.
std::wstring ProcessImagePath(DWORD processId);

// The headsets known to the system (attached or not), and their removal.
bool DeviceKnown(const wchar_t *instanceId);
void RemoveHeadsets();
// The service a device's driver runs as (SPDRP_SERVICE), or empty.
std::wstring DeviceService(const wchar_t *instanceId);

// The driver service "Vocaro": its binary path (empty when missing), and its removal.
std::wstring ServiceBinaryPath(const wchar_t *service);
void DeleteDriverService();

// True when the certificate is in the local machine's system store of that name.
bool CertificateInMachineStore(const std::vector<unsigned char> &certificate,
                               const wchar_t *store);
// Takes the certificate out of that store again.
void RemoveCertificateFromMachineStore(const std::vector<unsigned char> &certificate,
                                       const wchar_t *store);
// The bytes of "BIN" resource `id` of a shipped library (ShippedFile), read
// as ResourceBytes reads it; empty when it is missing.
std::vector<unsigned char> PackageResource(const wchar_t *library, int id);

// Everything an earlier install or test left: programs stopped, install
// folder with the installer's copy, start entry, Programs and Features entry,
// the package's INFs in the store (also as oemN.inf).
void ClearInstallation();
