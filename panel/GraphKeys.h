// panel/GraphKeys.h
// The band graph from the keyboard, as plain rules: Left and Right choose a
// band (no wrap at the ends), Up and Down move its level by one, Page Up and
// Page Down by three, Home and End to +6 and -6, always within the graph's
// scale; a level beyond the scale (a stored one) moves from the end it shows at.
#pragma once
#include <windows.h>
#include <cstdint>

// The band after `key` from `band`; other keys leave it.
int32_t BandAfterKey(int32_t band, UINT key);
// The level after `key` from `level`; false for a key that is no level key.
bool LevelAfterKey(int32_t level, UINT key, int32_t &after);
