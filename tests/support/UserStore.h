// tests/support/UserStore.h
// The per-user store both programs keep their settings in
// (HKCU\Software\Vocaro), written and read directly, without the code under test.
#pragma once
#include <string>

namespace testsupport {

extern const wchar_t kUserStorePath[];  // under HKEY_CURRENT_USER

// Removes the whole key; true when it is gone.
bool DeleteStore();
bool StoreKeyExists();
// Writes `text` as REG_SZ value `name`, creating the key when missing.
bool StoreText(const wchar_t *name, const std::wstring &text);
// The text of REG_SZ value `name` up to its first NUL; false when it is
// missing or of another type.
bool StoredText(const wchar_t *name, std::wstring &text);
std::wstring StoredTextOr(const wchar_t *name, const wchar_t *missing = L"<missing>");

}  // namespace testsupport
