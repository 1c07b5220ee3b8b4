// tests/support/ResourceBytes.cpp
#include "tests/support/ResourceBytes.h"

#include "tests/support/DataFileModule.h"

namespace testsupport {

// Copies a resource's bytes out of a loaded module, or out of a file opened just for the call.
// Each early return gives an empty vector with `found` still false, so `found` is what tells a
// failed read from a resource without bytes.
std::vector<unsigned char> ResourceBytes(HMODULE module, const wchar_t *type,
                                         const wchar_t *name, bool *found) {
  if (found != nullptr) *found = false;
  if (module == nullptr) return {};
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, resource);
  const unsigned char *data =
      loaded != nullptr ? static_cast<const unsigned char *>(LockResource(loaded)) : nullptr;
  if (data == nullptr) return {};
  if (found != nullptr) *found = true;
  return std::vector<unsigned char>(data, data + SizeofResource(module, resource));
}

std::vector<unsigned char> ModuleResourceBytes(const std::wstring &moduleFile,
                                               const wchar_t *type, const wchar_t *name,
                                               bool *found) {
  // Must live until the return expression has copied the bytes, since LockResource points into the
  // module's own memory.
  DataFileModule module(moduleFile);
  return ResourceBytes(module.Get(), type, name, found);
}

}  // namespace testsupport
