// installer/system/AnsiText.h
// Wide text to 8-bit text in the system's ANSI code page, for the "A" setup
// functions that the installer calls with paths and ids (the other way is
// core's ToWide).
#pragma once
#include <windows.h>

// Bytes of the buffers that hold paths and ids for the "A" functions.
constexpr int kAnsiPathBytes = 260;

// HRESULT_FROM_WIN32 of an error: its low 16 bits with 0x80070000.
constexpr HRESULT ConversionError(DWORD error) {
  return error == 0 ? 0 : static_cast<HRESULT>((error & 0xFFFFu) | 0x80070000u);
}

// Gives 0, or the system error as ConversionError when the text cannot be
// converted or does not fit (terminator counted). A missing text gives an
// empty result and 0. The output is always terminated when capacity > 0.
HRESULT WideToAnsi(const wchar_t *text, char *dest, int capacityBytes);
