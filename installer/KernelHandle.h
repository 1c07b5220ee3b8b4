// installer/KernelHandle.h
// Move-only owner of a kernel handle released with CloseHandle: files,
// processes and process snapshots. Null and INVALID_HANDLE_VALUE hold nothing.
#pragma once
#include <windows.h>

class KernelHandle {
 public:
  explicit KernelHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~KernelHandle() { Reset(); }
  KernelHandle(const KernelHandle &) = delete;
  KernelHandle &operator=(const KernelHandle &) = delete;
  KernelHandle(KernelHandle &&other) : handle_(other.handle_) { other.handle_ = nullptr; }
  KernelHandle &operator=(KernelHandle &&other) {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = nullptr;
    }
    return *this;
  }

  bool Valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  void Reset() {
    if (Valid()) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_;
};
