// tray/HeldMessages.h
// What the tray takes in while it waits for a program it started (the
// control panel): commands, sent or posted, kept in the order they came and
// handed back to the queue after the wait. A command of an id already held
// replaces the held one, which keeps its place. The icon's mouse callbacks
// are dropped: a click held until the control panel closes would open the
// menu later, wherever the pointer is then, from a process that has not had
// the last input, which cannot take the foreground, so the menu would not
// close on a click elsewhere. Timer messages are dropped too (a timer fires
// again by itself). Everything else is kept as it came.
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
