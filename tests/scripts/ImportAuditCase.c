/* tests/scripts/ImportAuditCase.c
   A small program for the import audit's own test. The define names the one
   import the case is about; without one it imports only what every supported
   Windows has. */
#include <windows.h>

#if defined(AUDIT_IMPORTS_GDIPLUS) /* gdiplus.dll, directly or delay-loaded */
void WINAPI GdiplusShutdown(ULONG_PTR token);
#define CALL() GdiplusShutdown(0)
#elif defined(AUDIT_IMPORTS_GDIPLUS_11) /* gdiplus.dll's, since GDI+ 1.1 (Vista) */
static const GUID kNoEffect;
int WINAPI GdipCreateEffect(GUID guid, void **effect);
#define CALL() GdipCreateEffect(kNoEffect, 0)
#elif defined(AUDIT_IMPORTS_XP_SESSION_FUNCTION) /* wtsapi32.dll's, since Windows XP */
BOOL WINAPI WTSRegisterSessionNotification(HWND window, DWORD flags);
#define CALL() WTSRegisterSessionNotification(0, 0)
#elif defined(AUDIT_IMPORTS_XP_FUNCTION) /* kernel32's, since Windows XP */
DWORD WINAPI WTSGetActiveConsoleSessionId(void);
#define CALL() WTSGetActiveConsoleSessionId()
#elif defined(AUDIT_IMPORTS_ORDINAL) /* shlwapi.dll's ordinal 437, by number */
BOOL WINAPI IsOS(DWORD os);
#define CALL() IsOS(0)
#else
#define CALL() MessageBeep(MB_OK)
#endif

int main(void) {
  CALL();
  return 0;
}
