// installer/WideFormat.h
// Bounded formatting of wide texts: the result is always terminated and cut
// to the buffer's capacity.
#pragma once
#include <cstddef>

// Formats into text (capacity characters, terminator included); false when
// the result had to be cut.
bool FormatWide(wchar_t *text, size_t capacity, const wchar_t *format, ...);
// Writes text to the debugger's output (OutputDebugStringW), formatted as above.
void DebugTrace(const wchar_t *format, ...);
