// tests/installer/InstallState.cpp
#include "InstallState.h"

#include <psapi.h>
#include <setupapi.h>
#include <shlobj.h>
#include <wincrypt.h>
#include <initializer_list>
#include "InfStore.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "core/KernelHandle.h"
#include "installer/deployment/UninstallEntry.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/ResourceBytes.h"
#include "tests/support/RunKey.h"

using testsupport::ReadRunText;
using testsupport::SetRunValue;

namespace {

// Reads back and clears what an install leaves on the machine, going straight to the file system,
// the registry, SetupAPI, the service manager and CryptoAPI. A lookup opens its handle, copies the
// answer out and closes the handle again, and tells a failure only as false or an empty result, so
// a caller cannot distinguish "missing" from "could not be read". ClearInstallation ties the
// folder, start entry and INF helpers together. Headsets, the driver service and certificates are
// outside it and have removal functions of their own.
const wchar_t kStartupValue[] = L"VocaroTray";

}  // namespace

std::wstring InstallFolder() {
  wchar_t folder[MAX_PATH] = {};
  SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PROGRAM_FILES, FALSE);
  std::wstring text(folder);
  // A drive root already ends in a backslash: "D:\" stays as it is, while "C:\Program Files" gains
  // one.
  if (!text.empty() && text.back() != L'\\') text += L'\\';
  return text + L"Vocaro\\";
}

// Only the first name depends on the package; the other four are shared, so a caller that goes
// through both lists meets them twice.
std::vector<std::wstring> PackageFileNames(bool legacy) {
  return {legacy ? L"QX4410_2000XP.inf" : L"Vocaro_Vista7.inf", L"vocaro.cat", L"Vocaro.sys",
          L"VocaroCPL.exe", L"VocaroTray.exe"};
}

bool ReadStartupEntry(std::wstring &data) { return ReadRunText(kStartupValue, data); }

void DeleteStartupEntry() { SetRunValue(kStartupValue, nullptr); }

bool WriteStartupEntry(const std::wstring &data) {
  return SetRunValue(kStartupValue, data.c_str());
}

// RegDeleteKeyW takes the key's values with it, those of other programs too, but fails while the
// key has subkeys. In that case the result is false and the start entry is gone all the same.
bool DeleteRunKey() {
  DeleteStartupEntry();
  return RegDeleteKeyW(HKEY_LOCAL_MACHINE, testsupport::kRunKeyPath) == ERROR_SUCCESS;
}

bool CreateRunKey() {
  return testsupport::CreateRegistryKey(HKEY_LOCAL_MACHINE, testsupport::kRunKeyPath);
}

std::wstring ProcessImagePath(DWORD processId) {
  // Only looked at: a Process here would end it when it goes.
  const KernelHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  // A process that has ended or may not be opened gives the empty path.
  if (!process) return L"";
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameExW(process.Get(), nullptr, path, MAX_PATH);
  // A return of MAX_PATH means the path was cut off, and 0 means failure; both give an empty
  // string rather than a wrong path.
  return std::wstring(path, length < MAX_PATH ? length : 0);
}

// Opens the instance by its ID in an empty set instead of listing present devices, so a headset
// that is registered but unplugged counts as known.
bool DeviceKnown(const wchar_t *instanceId) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
  if (set == INVALID_HANDLE_VALUE) return false;
  SP_DEVINFO_DATA device = {};
  // SetupAPI refuses the structure unless its size is filled in first.
  device.cbSize = sizeof device;
  bool known = SetupDiOpenDeviceInfoW(set, instanceId, nullptr, 0, &device) != 0;
  SetupDiDestroyDeviceInfoList(set);
  return known;
}

void RemoveHeadsets() {
  for (const wchar_t *id : standin::kHeadsetInstanceIds) {
    // A fresh set for each headset, so that a failure with one does not keep the others from being
    // removed.
    HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
    if (set == INVALID_HANDLE_VALUE) continue;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    // An ID the system does not know is passed over. DIF_REMOVE goes through the class installer,
    // as a removal in Device Manager does, and its result is not looked at.
    if (SetupDiOpenDeviceInfoW(set, id, nullptr, 0, &device))
      SetupDiCallClassInstaller(DIF_REMOVE, set, &device);
    SetupDiDestroyDeviceInfoList(set);
  }
}

std::wstring DeviceService(const wchar_t *instanceId) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
  if (set == INVALID_HANDLE_VALUE) return L"";
  SP_DEVINFO_DATA device = {};
  device.cbSize = sizeof device;
  // 128 characters are 256 bytes, of which the call below may fill 254: the last character stays
  // zero and ends the string even if the registry data has no terminator.
  wchar_t service[128] = {};
  if (SetupDiOpenDeviceInfoW(set, instanceId, nullptr, 0, &device))
    SetupDiGetDeviceRegistryPropertyW(set, &device, SPDRP_SERVICE, nullptr,
                                      reinterpret_cast<BYTE *>(service), sizeof service - 2,
                                      nullptr);
  SetupDiDestroyDeviceInfoList(set);
  return service;
}

std::wstring ServiceBinaryPath(const wchar_t *service) {
  SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (!manager) return L"";
  std::wstring path;
  SC_HANDLE handle = OpenServiceW(manager, service, SERVICE_QUERY_CONFIG);
  if (handle) {
    // The strings of the configuration lie in this buffer behind the structure, so the path is
    // copied out before returning. Being static, the buffer is shared by all calls: one thread at
    // a time.
    static unsigned char buffer[8192];
    DWORD needed = 0;
    auto *config = reinterpret_cast<QUERY_SERVICE_CONFIGW *>(buffer);
    if (QueryServiceConfigW(handle, config, sizeof buffer, &needed) && config->lpBinaryPathName)
      path = config->lpBinaryPathName;
    CloseServiceHandle(handle);
  }
  CloseServiceHandle(manager);
  return path;
}

// DeleteService only marks the service; Windows removes it once it has stopped and the last handle
// to it is closed. Hence the unplugging first and the closing of the handle right after.
void DeleteDriverService() {
  standin::Unplug();
  SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (!manager) return;
  SC_HANDLE handle = OpenServiceW(manager, standin::kServiceName, SERVICE_ALL_ACCESS);
  if (handle) {
    DeleteService(handle);
    CloseServiceHandle(handle);
  }
  CloseServiceHandle(manager);
}

bool CertificateInMachineStore(const std::vector<unsigned char> &certificate,
                               const wchar_t *store) {
  if (certificate.empty()) return false;
  PCCERT_CONTEXT wanted = CertCreateCertificateContext(
      X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, certificate.data(),
      static_cast<DWORD>(certificate.size()));
  if (!wanted) return false;
  // Read-only, so that looking for a certificate does not change the store.
  HCERTSTORE handle = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0,
                                    CERT_SYSTEM_STORE_LOCAL_MACHINE | CERT_STORE_READONLY_FLAG,
                                    store);
  bool found = false;
  if (handle) {
    // CERT_FIND_EXISTING looks for this very certificate; another one with the same subject is no
    // match.
    PCCERT_CONTEXT match = CertFindCertificateInStore(
        handle, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0, CERT_FIND_EXISTING, wanted, nullptr);
    found = match != nullptr;
    if (match) CertFreeCertificateContext(match);
    CertCloseStore(handle, 0);
  }
  CertFreeCertificateContext(wanted);
  return found;
}

void RemoveCertificateFromMachineStore(const std::vector<unsigned char> &certificate,
                                       const wchar_t *store) {
  if (certificate.empty()) return;
  PCCERT_CONTEXT wanted = CertCreateCertificateContext(
      X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, certificate.data(),
      static_cast<DWORD>(certificate.size()));
  if (!wanted) return;
  // The registry store itself: Wine's system store is a collection over it,
  // and a deletion through the collection does not reach the registry.
  HCERTSTORE handle = CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0,
                                    CERT_SYSTEM_STORE_LOCAL_MACHINE | CERT_STORE_OPEN_EXISTING_FLAG,
                                    store);
  if (handle) {
    PCCERT_CONTEXT match = CertFindCertificateInStore(
        handle, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0, CERT_FIND_EXISTING, wanted, nullptr);
    if (match) CertDeleteCertificateFromStore(match);  // frees the context
    CertCloseStore(handle, 0);
  }
  CertFreeCertificateContext(wanted);
}

std::vector<unsigned char> PackageResource(const wchar_t *library, int id) {
  return testsupport::ModuleResourceBytes(ShippedFile(library), L"BIN", MAKEINTRESOURCEW(id));
}

void ClearInstallation() {
  // The programs go first, because Windows does not delete the file of a running one. Results are
  // ignored from here on, so a machine with nothing installed passes through as well.
  testsupport::EndProcessesNamed(L"VocaroTray.exe");
  testsupport::EndProcessesNamed(L"VocaroCPL.exe");
  std::wstring folder = InstallFolder();
  for (bool legacy : {false, true})
    for (const std::wstring &name : PackageFileNames(legacy)) DeleteFileW((folder + name).c_str());
  // The installer's copy and its Programs and Features entry.
  DeleteFileW((folder + L"VocaroInstaller.exe").c_str());
  testsupport::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallKeyPath);
  // Removes an empty folder only, so it has to follow the file deletions; a file not named above
  // keeps the folder in place.
  RemoveDirectoryW(folder.c_str());
  DeleteStartupEntry();
  // The copies under the package's own names; those named oemN.inf are found by their text below.
  for (const wchar_t *name : {L"Vocaro_Vista7", L"QX4410_2000XP"}) {
    DeleteFileW(StorePath(std::wstring(name) + L".inf").c_str());
    DeleteFileW(StorePath(std::wstring(name) + L".PNF").c_str());
  }
  RemoveStoreInfsMentioning("orvan");
}
