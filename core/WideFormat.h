// core/WideFormat.h
// Bounded formatting of wide texts: the result is always terminated and cut
// to the buffer's capacity.
#pragma once
#include <cstdarg>
#include <cstddef>

// Formats into text (capacity characters, terminator included); false when
// the result had to be cut or capacity is 0.
bool FormatWide(wchar_t *text, size_t capacity, const wchar_t *format, ...);
// The same with the arguments as a va_list.
bool FormatWideV(wchar_t *text, size_t capacity, const wchar_t *format, va_list args);
