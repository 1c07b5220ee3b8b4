// installer/system/DebugTrace.cpp
#include "installer/system/DebugTrace.h"

#include <windows.h>
#include <cstdarg>

#include "core/WideFormat.h"

void DebugTrace(const wchar_t *format, ...) {
  wchar_t text[512];
  va_list args;
  va_start(args, format);
  FormatWideV(text, 512, format, args);
  va_end(args);
  OutputDebugStringW(text);
}
