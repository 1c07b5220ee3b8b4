// tests/support/RunKey.h
// The machine's Run key (HKLM\Software\Microsoft\Windows\CurrentVersion\Run),
// where the tray's start entry lives, read and written directly.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include "tests/support/RegistryValues.h"

namespace testsupport {

extern const wchar_t kRunKeyPath[];  // under HKEY_LOCAL_MACHINE

// Value `name`: its type and its data as text (up to the first NUL); false
// when the key or the value is missing.
bool ReadRunValue(const wchar_t *name, DWORD &type, std::wstring &text);
// The REG_SZ text of value `name`; false when it is missing or of another type.
bool ReadRunText(const wchar_t *name, std::wstring &text);
// Every value of the key by name; false when the key is missing.
bool ReadRunValues(std::map<std::wstring, RegistryValue> &values);
// Writes `data` as REG_SZ value `name`, or deletes the value when `data` is
// null; false when the key cannot be opened (it is never created here).
bool SetRunValue(const wchar_t *name, const wchar_t *data);

}  // namespace testsupport
