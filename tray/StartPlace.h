// tray/StartPlace.h
// Where the tray was started, and whether a user can be reached there. A
// tray started by an installer that runs as LocalSystem (a deployment
// tool), or on a window station that is not interactive (session 0 on Vista
// and later, a service's desktop), would read the settings of an account
// that is nobody's and push them at every plug, racing the user's own tray:
// it does not run there.
#pragma once

struct StartPlace {
  bool interactiveStation = true;  // the window station is visible (WSF_VISIBLE)
  bool localSystem = false;        // the process's account is LocalSystem (S-1-5-18)
};

// The answers for this process. A question the system cannot answer counts
// as a user's place: the tray runs as it always has.
StartPlace ReadStartPlace();

// True when the tray runs for a user: an interactive window station and an
// account that is someone's.
bool ReachesUser(const StartPlace &place);
