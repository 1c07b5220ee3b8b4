// installer/WideFormat.cpp
#include "installer/WideFormat.h"

#include <windows.h>
#include <cstdarg>
#include <cwchar>

namespace {

// Both public functions format through this helper, which leaves room for the terminator and
// reports whether the text is whole.
bool FormatWideV(wchar_t *text, size_t capacity, const wchar_t *format, va_list args) {
  if (!text || capacity == 0) return false;
  int written = _vsnwprintf(text, capacity - 1, format, args);
  // _vsnwprintf writes no terminator when the text fills its limit. With capacity 16, 15
  // characters fit and still count as whole; a longer text returns a negative value.
  text[capacity - 1] = 0;
  return written >= 0 && static_cast<size_t>(written) < capacity;
}

}  // namespace

bool FormatWide(wchar_t *text, size_t capacity, const wchar_t *format, ...) {
  va_list args;
  va_start(args, format);
  bool whole = FormatWideV(text, capacity, format, args);
  va_end(args);
  return whole;
}

void DebugTrace(const wchar_t *format, ...) {
  wchar_t text[512];
  va_list args;
  va_start(args, format);
  FormatWideV(text, 512, format, args);
  va_end(args);
  OutputDebugStringW(text);
}
