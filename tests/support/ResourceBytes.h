// tests/support/ResourceBytes.h
// The bytes of a resource of a module, as the program's file carries them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testsupport {

// The bytes of resource `name` (MAKEINTRESOURCEW(id) or a text) of `type`
// (RT_RCDATA, L"PNG", L"BIN" ...) in a loaded module; empty, and `found`
// false, when the module has none.
std::vector<unsigned char> ResourceBytes(HMODULE module, const wchar_t *type,
                                         const wchar_t *name, bool *found = nullptr);

// The same read from a program or library file, opened as a data file for
// the call.
std::vector<unsigned char> ModuleResourceBytes(const std::wstring &moduleFile,
                                               const wchar_t *type, const wchar_t *name,
                                               bool *found = nullptr);

}  // namespace testsupport
