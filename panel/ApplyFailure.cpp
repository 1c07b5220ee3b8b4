// panel/ApplyFailure.cpp
#include "panel/ApplyFailure.h"

#include "core/WideFormat.h"

// Caption and text of the failure message; even the longest code, -2147483648, gives 75
// characters, well within the 128 available.
const wchar_t ApplyFailureCaption[] = L"VocaroCPL";

void FormatApplyFailure(int32_t code, wchar_t (&text)[kApplyFailureChars]) {
  FormatWide(text, kApplyFailureChars,
             L"Operation Vocaro Fail! Please reboot and re-try again. ErrCode(%d)", int(code));
}
