// tests/installer/InstallState.cpp
#include "InstallState.h"

#include <psapi.h>
#include <setupapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <wincrypt.h>
#include <initializer_list>
#include "InfStore.h"
#include "InstallerRun.h"
#include "StandinClient.h"

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace

std::wstring InstallFolder() {
  wchar_t folder[MAX_PATH] = {};
  SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PROGRAM_FILES, FALSE);
  std::wstring text(folder);
  if (!text.empty() && text.back() != L'\\') text += L'\\';
  return text + L"Vocaro\\";
}

std::vector<std::wstring> PackageFileNames(bool legacy) {
  return {legacy ? L"QX4410_2000XP.inf" : L"Vocaro_Vista7.inf", L"vocaro.cat", L"Vocaro.sys",
          L"VocaroCPL.exe", L"VocaroTray.exe"};
}

bool ReadStartupEntry(std::wstring &data) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  wchar_t text[512] = {};
  DWORD type = 0, bytes = sizeof text - sizeof(wchar_t);
  LONG result = RegQueryValueExW(key, L"VocaroTray", nullptr, &type,
                                 reinterpret_cast<BYTE *>(text), &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) return false;
  data = text;
  return true;
}

void DeleteStartupEntry() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, L"VocaroTray");
  RegCloseKey(key);
}

bool WriteStartupEntry(const std::wstring &data) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return false;
  LONG result = RegSetValueExW(key, L"VocaroTray", 0, REG_SZ,
                               reinterpret_cast<const BYTE *>(data.c_str()),
                               static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

bool DeleteRunKey() {
  DeleteStartupEntry();
  return RegDeleteKeyW(HKEY_LOCAL_MACHINE, kRunKey) == ERROR_SUCCESS;
}

bool CreateRunKey() {
  HKEY key;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

namespace {
template <typename Visit>
void ForEachProcess(const wchar_t *exeName, Visit visit) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    if (_wcsicmp(entry.szExeFile, exeName) == 0) visit(entry.th32ProcessID);
  CloseHandle(snapshot);
}
}  // namespace

int CountProcesses(const wchar_t *exeName) {
  int count = 0;
  ForEachProcess(exeName, [&count](DWORD) { ++count; });
  return count;
}

void EndProcesses(const wchar_t *exeName) {
  ForEachProcess(exeName, [](DWORD id) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process) return;
    if (TerminateProcess(process, 1)) WaitForSingleObject(process, 5000);
    CloseHandle(process);
  });
}

std::wstring ProcessImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return L"";
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameExW(process, nullptr, path, MAX_PATH);
  CloseHandle(process);
  return std::wstring(path, length < MAX_PATH ? length : 0);
}

bool DeviceKnown(const wchar_t *instanceId) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
  if (set == INVALID_HANDLE_VALUE) return false;
  SP_DEVINFO_DATA device = {};
  device.cbSize = sizeof device;
  bool known = SetupDiOpenDeviceInfoW(set, instanceId, nullptr, 0, &device) != 0;
  SetupDiDestroyDeviceInfoList(set);
  return known;
}

void RemoveHeadsets() {
  for (const wchar_t *id : standin::kHeadsetInstanceIds) {
    HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
    if (set == INVALID_HANDLE_VALUE) continue;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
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
  HCERTSTORE handle = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0,
                                    CERT_SYSTEM_STORE_LOCAL_MACHINE | CERT_STORE_READONLY_FLAG,
                                    store);
  bool found = false;
  if (handle) {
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
  std::vector<unsigned char> bytes;
  std::wstring path = ShippedFile(library);
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return bytes;
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"BIN");
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void *data = loaded ? LockResource(loaded) : nullptr;
  if (data) {
    const unsigned char *begin = static_cast<const unsigned char *>(data);
    bytes.assign(begin, begin + SizeofResource(module, found));
  }
  FreeLibrary(module);
  return bytes;
}

void ClearInstallation() {
  EndProcesses(L"VocaroTray.exe");
  EndProcesses(L"VocaroCPL.exe");
  std::wstring folder = InstallFolder();
  for (bool legacy : {false, true})
    for (const std::wstring &name : PackageFileNames(legacy)) DeleteFileW((folder + name).c_str());
  RemoveDirectoryW(folder.c_str());
  DeleteStartupEntry();
  for (const wchar_t *name : {L"Vocaro_Vista7", L"QX4410_2000XP"}) {
    DeleteFileW(StorePath(std::wstring(name) + L".inf").c_str());
    DeleteFileW(StorePath(std::wstring(name) + L".PNF").c_str());
  }
  RemoveStoreInfsMentioning("orvan");
}
