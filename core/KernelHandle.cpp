// core/KernelHandle.cpp
#include "core/KernelHandle.h"

// Moves a handle between owners: the held one is closed first, and the source is nulled so only
// one owner closes it.
KernelHandle &KernelHandle::operator=(KernelHandle &&other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

BOOL KernelHandle::Close() {
  if (handle_ == nullptr) return FALSE;
  const BOOL closed = CloseHandle(handle_);
  handle_ = nullptr;
  return closed;
}
