#include "installer/deployment/RunContext.h"

#include <windows.h>
#include <vector>
#include "core/KernelHandle.h"

const wchar_t kNoWindowStationError[] =
    L"No window can be shown on this window station: /install or /uninstall is needed.";
const wchar_t kTrayAtNextLogonLine[] = L"VocaroTray starts at the next logon.\r\n";

namespace {

// LocalSystem's SID (S-1-5-18), built as Windows 2000 can.
bool IsLocalSystem(PSID user) {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID system = nullptr;
  if (!AllocateAndInitializeSid(&nt, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &system))
    return false;
  const bool same = EqualSid(user, system) != 0;
  FreeSid(system);
  return same;
}

// DOMAIN\name of the SID; empty when it cannot be looked up.
std::wstring AccountName(PSID user) {
  wchar_t name[256];
  wchar_t domain[256];
  DWORD nameLength = 256, domainLength = 256;
  SID_NAME_USE use;
  if (!LookupAccountSidW(nullptr, user, name, &nameLength, domain, &domainLength, &use))
    return L"";
  return domainLength > 0 ? std::wstring(domain) + L"\\" + name : std::wstring(name);
}

bool StationInteractive() {
  USEROBJECTFLAGS flags = {};
  DWORD needed = 0;
  // A window station that cannot be asked is taken as the interactive one,
  // as every window station before services had their own.
  if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags,
                                 &needed))
    return true;
  return (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace

RunContext CurrentRunContext() {
  RunContext context;
  context.interactiveStation = StationInteractive();
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return context;
  const KernelHandle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  if (size == 0) return context;
  std::vector<BYTE> buffer(size);
  if (!GetTokenInformation(token.Get(), TokenUser, buffer.data(), size, &size)) return context;
  const PSID user = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
  context.localSystem = IsLocalSystem(user);
  context.account = AccountName(user);
  return context;
}

RunMode ModeFor(const InstallerCommandLine &commandLine, const RunContext &context) {
  RunMode mode;
  mode.quiet = commandLine.quiet || !context.interactiveStation;
  mode.startTray = context.interactiveStation && !context.localSystem;
  mode.refused = !context.interactiveStation && commandLine.action == InstallerAction::Interactive;
  return mode;
}
