// standin/certmgr/CertMgr.cpp
// Stand-in for the certificate tool of the Windows 2000/XP package. It adds a
// certificate file to a system store, silently:
//   CertMgr.exe /add "FILE" /c /s /r localMachine|currentUser STORE
// Exit code 0 when the certificate is in the store; otherwise a message on
// stderr and a nonzero code.
#include <windows.h>
#include <wincrypt.h>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// Works in one straight sequence: the arguments are parsed into a Request, the file is read whole
// into memory, its bytes are decoded as a certificate, and the certificate is added to the named
// store. The first step that fails prints its message and ends the program with that step's exit
// code. Small owner classes hold the handles, so each early return releases what was opened so
// far, in reverse order.
enum ExitCode { EXIT_ADDED = 0, EXIT_USAGE = 1, EXIT_FILE = 2, EXIT_NOT_CERTIFICATE = 3,
                EXIT_STORE = 4, EXIT_ADD = 5 };

// The largest certificate file the tool reads.
constexpr DWORD kMaxCertificateBytes = 64 * 1024;

// CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so that is the value tested.
// Copying is barred because two owners would close the same handle twice.
class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : h_(h) {}
  ~FileHandle() { if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_); }
  FileHandle(const FileHandle &) = delete;
  FileHandle &operator=(const FileHandle &) = delete;
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
 private:
  HANDLE h_;
};

// Here null marks failure, as CertOpenStore returns it, and closing a store takes its own call.
class CertStore {
 public:
  explicit CertStore(HCERTSTORE h) : h_(h) {}
  ~CertStore() { if (h_) CertCloseStore(h_, 0); }
  CertStore(const CertStore &) = delete;
  CertStore &operator=(const CertStore &) = delete;
  HCERTSTORE get() const { return h_; }
 private:
  HCERTSTORE h_;
};

class CertContext {
 public:
  explicit CertContext(PCCERT_CONTEXT c) : c_(c) {}
  ~CertContext() { if (c_) CertFreeCertificateContext(c_); }
  CertContext(const CertContext &) = delete;
  CertContext &operator=(const CertContext &) = delete;
  PCCERT_CONTEXT get() const { return c_; }
 private:
  PCCERT_CONTEXT c_;
};

// Gives back the code it was handed, so a caller can print and return in one statement. The error
// is an argument, so it is read before printing can change it. "cannot open" with detail a.cer and
// error 2 prints "CertMgr: cannot open a.cer (error 0x00000002)"; a null detail drops its space
// too.
int Fail(int code, const wchar_t *what, const wchar_t *detail, DWORD error) {
  fwprintf(stderr, L"CertMgr: %ls%ls%ls (error 0x%08lX)\n", what, detail ? L" " : L"",
           detail ? detail : L"", static_cast<unsigned long>(error));
  return code;
}

int Usage(const wchar_t *problem) {
  fwprintf(stderr, L"CertMgr: %ls\nusage: CertMgr /add FILE /c /s /r localMachine|currentUser STORE\n",
           problem);
  return EXIT_USAGE;
}

// The texts are borrowed from argv. A location of 0 means that no /r was given, since both
// location constants are nonzero.
struct Request {
  const wchar_t *file = nullptr;
  const wchar_t *store = nullptr;
  DWORD location = 0;
};

// Reads the arguments; gives an empty text or what is wrong with them.
const wchar_t *ParseArguments(int argc, wchar_t **argv, Request &request) {
  bool certificate = false, system = false;
  for (int i = 1; i < argc; ++i) {
    const wchar_t *arg = argv[i];
    if (_wcsicmp(arg, L"/add") == 0 || _wcsicmp(arg, L"-add") == 0) {
      // The next argument is taken as the file whatever it looks like, so a path that begins with
      // a slash is not mistaken for an option.
      if (++i >= argc) return L"/add needs a file";
      request.file = argv[i];
    } else if (_wcsicmp(arg, L"/c") == 0 || _wcsicmp(arg, L"-c") == 0) {
      certificate = true;
    } else if (_wcsicmp(arg, L"/s") == 0 || _wcsicmp(arg, L"-s") == 0) {
      system = true;
    } else if (_wcsicmp(arg, L"/r") == 0 || _wcsicmp(arg, L"-r") == 0) {
      if (++i >= argc) return L"/r needs a location";
      if (_wcsicmp(argv[i], L"localMachine") == 0)
        request.location = CERT_SYSTEM_STORE_LOCAL_MACHINE;
      else if (_wcsicmp(argv[i], L"currentUser") == 0)
        request.location = CERT_SYSTEM_STORE_CURRENT_USER;
      else
        return L"unknown store location";
    } else if (arg[0] == L'/' || arg[0] == L'-') {
      // The known options have been tried by now, so a store name can begin with neither sign.
      return L"unknown option";
    } else if (!request.store) {
      request.store = arg;
    } else {
      return L"more than one store named";
    }
  }
  if (!request.file) return L"no certificate file (/add)";
  if (!certificate) return L"only certificates (/c) can be added";
  // The location is a flag for opening a system store, so /s and /r are required together.
  if (!system || !request.location) return L"only system stores (/s /r location) are supported";
  if (!request.store) return L"no store named";
  return L"";
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  Request request;
  const wchar_t *problem = ParseArguments(argc, argv, request);
  if (problem[0]) return Usage(problem);

  FileHandle file(CreateFileW(request.file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return Fail(EXIT_FILE, L"cannot open", request.file, GetLastError());
  DWORD size = GetFileSize(file.get(), nullptr);
  // The size is checked before the buffer is allocated: 65536 bytes are still read, 65537 are
  // refused.
  if (size == INVALID_FILE_SIZE || size == 0 || size > kMaxCertificateBytes)
    return Fail(EXIT_NOT_CERTIFICATE, L"not a certificate file:", request.file, GetLastError());
  std::vector<BYTE> bytes(size);
  DWORD read = 0;
  // A short read counts as a failure, because the decoder is given the full size.
  if (!ReadFile(file.get(), bytes.data(), size, &read, nullptr) || read != size)
    return Fail(EXIT_FILE, L"cannot read", request.file, GetLastError());

  // The call decodes binary DER, so a certificate in Base64 text form ends here.
  CertContext certificate(
      CertCreateCertificateContext(X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, bytes.data(), size));
  if (!certificate.get())
    return Fail(EXIT_NOT_CERTIFICATE, L"not a DER certificate:", request.file, GetLastError());

  // No flag demands an existing store, so a missing one is created if the caller has the rights.
  CertStore store(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, request.location, request.store));
  if (!store.get()) return Fail(EXIT_STORE, L"cannot open the store", request.store, GetLastError());
  // Replacing makes a repeated run succeed and leaves one copy of the certificate in the store.
  if (!CertAddCertificateContextToStore(store.get(), certificate.get(),
                                        CERT_STORE_ADD_REPLACE_EXISTING, nullptr))
    return Fail(EXIT_ADD, L"cannot add the certificate to", request.store, GetLastError());
  return EXIT_ADDED;
}
