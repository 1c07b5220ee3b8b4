// bench/ScreenProbe.h
// What a window of another process shows, read from the screen (Wine passes
// no WM_PRINT across processes, and GetDC of another process's window fails).
#pragma once
#include <windows.h>

// True when the three pixels at (x, y), (x + 1, y) and (x, y + 1) of
// `window`'s client area show `rgb` (0x00RRGGBB) within 8 per channel. Three
// pixels, so that the root window's stipple cannot pass for a colour.
bool ShowsColour(HWND window, int x, int y, COLORREF rgb);
