// panel/ApplyFailure.cpp
#include "panel/ApplyFailure.h"

#include <cstdio>

const wchar_t ApplyFailureCaption[] = L"VocaroCPL";

void FormatApplyFailure(int32_t code, wchar_t (&text)[kApplyFailureChars]) {
  _snwprintf(text, kApplyFailureChars - 1,
             L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(%d)", int(code));
  text[kApplyFailureChars - 1] = 0;
}
