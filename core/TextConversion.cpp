// core/TextConversion.cpp
#include "core/TextConversion.h"
#include <windows.h>

// Converts in two passes: the first only measures, so dest stays untouched when the text would not
// fit.
bool ToWide(const char *text, wchar_t *dest, int capacity) {
  if (!text || !dest) return false;
  int needed = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (needed == 0 || needed > capacity) return false;
  return MultiByteToWideChar(CP_ACP, 0, text, -1, dest, needed) == needed;
}
