// framework/Geometry.cpp
#include "framework/Geometry.h"

namespace framework {

bool KeptPosition(const RECT &before, const RECT &after) {
  return before.left == after.left && before.top == after.top;
}

RECT CentredIn(const RECT &window, const RECT &area) {
  const LONG width = window.right - window.left;
  const LONG height = window.bottom - window.top;
  // Half of the spare width goes on the left: a window 400 wide in an area from 0 to 1920 starts
  // at 760.
  LONG x = area.left + (area.right - area.left - width) / 2;
  LONG y = area.top + (area.bottom - area.top - height) / 2;
  // Inside the area where it fits; the top-left corner wins where it does not.
  if (x + width > area.right) x = area.right - width;
  // This test must follow the right-edge one. Width 1000 in an area from 0 to 800 gives -100, then
  // -200, and only here 0.
  if (x < area.left) x = area.left;
  if (y + height > area.bottom) y = area.bottom - height;
  if (y < area.top) y = area.top;
  return RECT{x, y, x + width, y + height};
}

POINT IconOrigin(const RECT &client, int iconWidth, int iconHeight) {
  const LONG width = client.right - client.left;
  const LONG height = client.bottom - client.top;
  // The added 1 rounds an odd remainder up: a client width of 37 and an icon of 32 give 3, not 2.
  return POINT{client.left + (width - iconWidth + 1) / 2, client.top + (height - iconHeight + 1) / 2};
}

}  // namespace framework
