// installer/system/DebugTrace.h
// Traces for the debugger: what the installer notes without telling the user.
#pragma once

// Writes text to the debugger's output (OutputDebugStringW), formatted with
// FormatWide into 512 characters (cut to fit).
void DebugTrace(const wchar_t *format, ...);
