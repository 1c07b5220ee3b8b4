// tests/support/DataFileModule.h
// A program or library file opened as a data file, to read its resources
// without running any of its code.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "core/LoadedModule.h"

namespace testsupport {

// Move-only owner of a module loaded with LOAD_LIBRARY_AS_DATAFILE; freed
// with FreeLibrary.
class DataFileModule {
 public:
  explicit DataFileModule(const std::wstring &file);

  // Borrowed: valid while this owner lives; null when the file did not load.
  HMODULE Get() const { return module_.Get(); }
  explicit operator bool() const { return module_.Valid(); }
  // The bytes of a resource, empty when it is missing (see ResourceBytes).
  std::vector<unsigned char> Bytes(const wchar_t *type, const wchar_t *name,
                                   bool *found = nullptr) const;
  void Reset() { module_.Reset(); }

 private:
  LoadedModule module_;
};

}  // namespace testsupport
