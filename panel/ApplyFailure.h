// panel/ApplyFailure.h
// The message shown when an apply finds the control device gone.
#pragma once
#include <windows.h>
#include <cstdint>

constexpr int kApplyFailureChars = 128;
extern const wchar_t ApplyFailureCaption[];  // "VocaroCPL"
constexpr UINT ApplyFailureStyle = MB_OK | MB_ICONEXCLAMATION;

// "Operation Vocaro Fail! Please reboot and re-try again. ErrCode(<code>)".
void FormatApplyFailure(int32_t code, wchar_t (&text)[kApplyFailureChars]);
