// tests/support/DataFileModule.cpp
#include "tests/support/DataFileModule.h"

#include "tests/support/ResourceBytes.h"

namespace testsupport {

// The constructor makes the one attempt to load the file and keeps its handle, null on failure, in
// module_, where the resource lookups read it.
DataFileModule::DataFileModule(const std::wstring &file)
    : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

std::vector<unsigned char> DataFileModule::Bytes(const wchar_t *type, const wchar_t *name,
                                                 bool *found) const {
  return ResourceBytes(module_.Get(), type, name, found);
}

}  // namespace testsupport
