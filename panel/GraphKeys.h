// panel/GraphKeys.h
// The band graph's level keys, as a plain rule: Up and Down move the focused
// band's level by one, Page Up and Page Down by three, Home and End to +6
// and -6, always within the graph's scale; a level beyond the scale (a
// stored one) moves from the end it shows at. Left and Right choose the band
// (CanvasFocus.h).
#pragma once
#include <windows.h>
#include <cstdint>

// The level after `key` from `level`; false for a key that is no level key.
bool LevelAfterKey(int32_t level, UINT key, int32_t &after);
