// tray/StartPlace.cpp
#include "tray/StartPlace.h"
#include <windows.h>
#include "core/KernelHandle.h"

namespace {

bool StationIsInteractive() {
  // The process's window station: not ours to close.
  HWINSTA station = GetProcessWindowStation();
  USEROBJECTFLAGS flags = {};
  DWORD needed = 0;
  // A failed query would leave the flags at zero, which reads as not visible, so failure is
  // answered apart.
  if (station == nullptr ||
      !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, &needed)) {
    return true;
  }
  return (flags.dwFlags & WSF_VISIBLE) != 0;
}

bool RunsAsLocalSystem() {
  KernelHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive())) return false;
  // TOKEN_USER and the largest SID there is.
  union {
    // GetTokenInformation writes the SID behind the TOKEN_USER in the same buffer and points
    // User.Sid at it. The union gives the bytes the room and the alignment for both, and the SID
    // is good only while `answer` lives.
    TOKEN_USER user;
    BYTE bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  } answer;
  DWORD size = 0;
  if (!GetTokenInformation(token.Get(), TokenUser, &answer, sizeof answer, &size)) return false;
  // S-1-5-18, built in place: IsWellKnownSid is XP's.
  SID localSystem = {SID_REVISION, 1, SECURITY_NT_AUTHORITY, {SECURITY_LOCAL_SYSTEM_RID}};
  return EqualSid(answer.user.User.Sid, &localSystem) != FALSE;
}

}  // namespace

StartPlace ReadStartPlace() {
  StartPlace place;
  place.interactiveStation = StationIsInteractive();
  place.localSystem = RunsAsLocalSystem();
  return place;
}

bool ReachesUser(const StartPlace &place) { return place.interactiveStation && !place.localSystem; }
