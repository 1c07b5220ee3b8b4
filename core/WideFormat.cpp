// core/WideFormat.cpp
#include "core/WideFormat.h"
#include <cwchar>

// Formats with one character held back for the terminator, which is set whatever the outcome; the
// variadic form forwards here.
bool FormatWideV(wchar_t *text, size_t capacity, const wchar_t *format, va_list args) {
  if (!text || capacity == 0) return false;
  const int written = _vsnwprintf(text, capacity - 1, format, args);
  text[capacity - 1] = 0;
  // With capacity 4, "abc" gives 3 and is whole, while "abcd" gives -1 and is cut.
  return written >= 0 && static_cast<size_t>(written) < capacity;
}

bool FormatWide(wchar_t *text, size_t capacity, const wchar_t *format, ...) {
  va_list args;
  va_start(args, format);
  const bool whole = FormatWideV(text, capacity, format, args);
  va_end(args);
  return whole;
}
