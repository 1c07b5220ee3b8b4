// framework/Geometry.h
// Window placement rules, as plain functions of rectangles.
#pragma once
#include <windows.h>

namespace framework {

// True when a dialog's top-left corner is where it was before initialisation
// (a change of size alone does not count as a move).
bool KeptPosition(const RECT &before, const RECT &after);

// The window rectangle moved so that it is centred in `area`; a window larger
// than the area, or pushed past an edge, keeps its top-left corner inside it.
RECT CentredIn(const RECT &window, const RECT &area);

// Where a minimised window draws its icon: centred in the client rectangle,
// ((width - iconWidth + 1) / 2, (height - iconHeight + 1) / 2).
POINT IconOrigin(const RECT &client, int iconWidth, int iconHeight);

}  // namespace framework
