// tests/installer/EnvironmentOverride.h
// An environment variable of this process set to a value while the object
// lives (programs started meanwhile inherit it), then given back its old
// value, or removed when it had none.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class EnvironmentOverride {
 public:
  EnvironmentOverride(const wchar_t *name, const std::wstring &value) : name_(name) {
    std::vector<wchar_t> old(32767);
    const DWORD length = GetEnvironmentVariableW(name, old.data(), static_cast<DWORD>(old.size()));
    had_ = length > 0 && length < old.size();
    if (had_) old_.assign(old.data(), length);
    SetEnvironmentVariableW(name, value.c_str());
  }
  ~EnvironmentOverride() { SetEnvironmentVariableW(name_.c_str(), had_ ? old_.c_str() : nullptr); }
  EnvironmentOverride(const EnvironmentOverride &) = delete;
  EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

 private:
  std::wstring name_, old_;
  bool had_ = false;
};
