// tests/core/RegistryTestSupport.h
// Direct registry access for the tests, beside the code under test: raw
// values of any type and byte count, and removal of the keys a test made.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace coretest {

// A scratch key of the tests under HKEY_CURRENT_USER, removed and made again.
extern const wchar_t kScratchPath[];  // L"Software\\VocaroCoreTest"

// Removes a key under HKEY_CURRENT_USER with everything below it.
void DeleteUserKey(const wchar_t *path);
bool UserKeyExists(const wchar_t *path);
// Creates the key under HKEY_CURRENT_USER when missing.
bool CreateUserKey(const wchar_t *path);

// Stores exactly these bytes with this type.
bool WriteRaw(const wchar_t *path, const wchar_t *name, DWORD type, const void *data,
              DWORD bytes);
// A REG_SZ of the text with its terminator, written without the code under test.
bool WriteText(const wchar_t *path, const wchar_t *name, const std::wstring &text,
               DWORD type = REG_SZ);
bool WriteDword(const wchar_t *path, const wchar_t *name, DWORD value);

// The value's type and bytes; false when it cannot be read.
bool ReadRaw(const wchar_t *path, const wchar_t *name, DWORD &type, std::vector<BYTE> &data);

}  // namespace coretest
