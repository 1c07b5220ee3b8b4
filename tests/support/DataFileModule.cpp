// tests/support/DataFileModule.cpp
#include "tests/support/DataFileModule.h"

#include "tests/support/ResourceBytes.h"

namespace testsupport {

DataFileModule::DataFileModule(const std::wstring &file)
    : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

DataFileModule &DataFileModule::operator=(DataFileModule &&other) noexcept {
  if (this != &other) {
    Reset();
    module_ = other.module_;
    other.module_ = nullptr;
  }
  return *this;
}

std::vector<unsigned char> DataFileModule::Bytes(const wchar_t *type, const wchar_t *name,
                                                 bool *found) const {
  return ResourceBytes(module_, type, name, found);
}

void DataFileModule::Reset() {
  if (module_ != nullptr) FreeLibrary(module_);
  module_ = nullptr;
}

}  // namespace testsupport
