// core/TextConversion.h
// 8-bit text to wide text in the system's ANSI code page.
#pragma once

// Converts a NUL-terminated 8-bit text with CP_ACP into dest, terminator
// included. Gives false and writes nothing when the text cannot be converted
// or needs more than capacity wide characters (terminator counted).
bool ToWide(const char *text, wchar_t *dest, int capacity);
