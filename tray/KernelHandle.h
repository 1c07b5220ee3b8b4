// tray/KernelHandle.h
// One owner of a kernel object handle (CloseHandle): the single-instance
// mutex, and the process and thread of a started program.
#pragma once
#include <windows.h>

class KernelHandle {
 public:
  KernelHandle() = default;
  explicit KernelHandle(HANDLE owned) : handle_(owned) {}
  ~KernelHandle() { Close(); }
  KernelHandle(const KernelHandle &) = delete;
  KernelHandle &operator=(const KernelHandle &) = delete;
  KernelHandle(KernelHandle &&other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  KernelHandle &operator=(KernelHandle &&other) noexcept;

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // CloseHandle's result; FALSE when nothing was held.
  BOOL Close();

 private:
  HANDLE handle_ = nullptr;  // owned; never INVALID_HANDLE_VALUE
};
