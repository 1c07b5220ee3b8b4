// tray/ConsoleSession.cpp
#include "tray/ConsoleSession.h"

namespace {

// A null module gives null, so when wtsapi32 is not there its two entries end up empty, just as
// for a missing export.
template <typename Function>
Function LookUp(HMODULE module, const char *name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

}  // namespace

// The wtsapi32 pointers hold only as long as the caller keeps that module loaded; it is neither
// loaded nor freed here.
SessionFunctions LookUpSessionFunctions(HMODULE wtsapi32) {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");  // always loaded; not ours to free
  SessionFunctions functions;
  functions.processIdToSessionId = LookUp<ProcessIdToSessionIdFn>(kernel, "ProcessIdToSessionId");
  functions.activeConsoleSessionId =
      LookUp<WTSGetActiveConsoleSessionIdFn>(kernel, "WTSGetActiveConsoleSessionId");
  functions.registerSessionNotification =
      LookUp<WTSRegisterSessionNotificationFn>(wtsapi32, "WTSRegisterSessionNotification");
  functions.unregisterSessionNotification =
      LookUp<WTSUnRegisterSessionNotificationFn>(wtsapi32, "WTSUnRegisterSessionNotification");
  return functions;
}

bool IsConsoleSession(const SessionFunctions &functions, DWORD processId) {
  if (functions.processIdToSessionId == nullptr || functions.activeConsoleSessionId == nullptr) {
    return true;
  }
  DWORD session = 0;
  // Session 0 is a real session, so after a failed call the initial 0 must not reach the
  // comparison below.
  if (!functions.processIdToSessionId(processId, &session)) return true;
  // 0xFFFFFFFF while no session is attached to the console (during a switch).
  return session == functions.activeConsoleSessionId();
}
