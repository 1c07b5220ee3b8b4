// core/KernelHandle.h
// Move-only owner of a kernel object handle released with CloseHandle: files,
// mutexes, processes, threads and process snapshots. A null handle and
// INVALID_HANDLE_VALUE both mean that nothing is held.
#pragma once
#include <windows.h>

class KernelHandle {
 public:
  explicit KernelHandle(HANDLE owned = nullptr)
      : handle_(owned == INVALID_HANDLE_VALUE ? nullptr : owned) {}
  ~KernelHandle() { Close(); }
  KernelHandle(const KernelHandle &) = delete;
  KernelHandle &operator=(const KernelHandle &) = delete;
  KernelHandle(KernelHandle &&other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  KernelHandle &operator=(KernelHandle &&other) noexcept;

  HANDLE Get() const { return handle_; }
  bool Valid() const { return handle_ != nullptr; }
  explicit operator bool() const { return Valid(); }

  // CloseHandle's result; FALSE when nothing was held.
  BOOL Close();

 private:
  HANDLE handle_;
};
