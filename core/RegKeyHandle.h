// core/RegKeyHandle.h
// Owner of one open registry key handle for the length of one operation.
#pragma once
#include <windows.h>

class RegKeyHandle {
 public:
  RegKeyHandle() = default;
  ~RegKeyHandle() { Close(); }
  RegKeyHandle(const RegKeyHandle &) = delete;
  RegKeyHandle &operator=(const RegKeyHandle &) = delete;
  RegKeyHandle(RegKeyHandle &&other) noexcept : key_(other.key_) { other.key_ = nullptr; }
  RegKeyHandle &operator=(RegKeyHandle &&other) noexcept {
    if (this != &other) {
      Close();
      key_ = other.key_;
      other.key_ = nullptr;
    }
    return *this;
  }

  // RegOpenKeyExW; true when the key is open.
  bool Open(HKEY root, const wchar_t *subKey, REGSAM access);
  // RegCreateKeyExW: non-volatile, no class, default security.
  bool Create(HKEY root, const wchar_t *subKey, REGSAM access);
  void Close();

  HKEY get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  HKEY key_ = nullptr;
};
