// tray/HeldMessages.h
// What the tray takes in while it waits for a program it started (the
// control panel): icon callbacks and commands, sent or posted, kept in the
// order they came and handed back to the queue after the wait. A callback of
// a kind already held replaces the held one, which keeps its place, and so
// does a command of an id already held; pointer moves and timer messages are
// dropped (a pointer that crosses the icon sends thousands, and a timer
// fires again by itself). Everything else is kept as it came.
#pragma once
#include <windows.h>
#include <vector>

class HeldMessages {
 public:
  // One message that came during the wait, sent or posted.
  void Hold(const MSG &message);
  // Posts what is held, in order, and holds nothing any more.
  void Release();
  const std::vector<MSG> &Held() const { return held_; }

 private:
  std::vector<MSG> held_;
};
