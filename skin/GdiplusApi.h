// skin/GdiplusApi.h
// The GDI+ flat API as MinGW-w64 declares it, for every file of the skin.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace gp = Gdiplus::DllExports;
