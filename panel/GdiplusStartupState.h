// panel/GdiplusStartupState.h
// The control panel's process-wide GDI+ start-up state, defined next to the
// application object so that it is filled in after that object is built.
#pragma once
#include "skin/GdiplusApi.h"

// 0 while GDI+ is not running.
extern ULONG_PTR GdiplusToken;
// Version 1, no debug callback, background thread and external codecs not suppressed.
extern Gdiplus::GdiplusStartupInput GdiplusInput;
