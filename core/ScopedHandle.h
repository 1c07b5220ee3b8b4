// core/ScopedHandle.h
// Move-only owner of one handle, released by the call its traits name. The
// system's owners are built on it, one traits record per release call. A
// traits record gives:
//   using Type = ...;            the handle type
//   static Type None();          what an empty owner holds
//   static bool IsNone(Type);    true for every value that means no handle
//   static bool Close(Type);     the release call; true when it succeeded
// NullMeansNone and NullOrInvalidMeansNone give the first three.
#pragma once
#include <windows.h>

template <typename Traits>
class ScopedHandle {
 public:
  using Type = typename Traits::Type;

  ScopedHandle() : handle_(Traits::None()) {}
  explicit ScopedHandle(Type owned) : handle_(Traits::IsNone(owned) ? Traits::None() : owned) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle &) = delete;
  ScopedHandle &operator=(const ScopedHandle &) = delete;
  ScopedHandle(ScopedHandle &&other) noexcept : handle_(other.Release()) {}
  // Frees what this one held; a move onto itself keeps the handle.
  ScopedHandle &operator=(ScopedHandle &&other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  // Borrowed: valid while this owner holds it.
  Type Get() const { return handle_; }
  bool Valid() const { return !Traits::IsNone(handle_); }
  explicit operator bool() const { return Valid(); }

  // Gives up ownership: the caller releases the handle; this one is empty.
  Type Release() {
    const Type handle = handle_;
    handle_ = Traits::None();
    return handle;
  }

  // Frees what is held and takes `owned` (nothing by default); given the
  // handle it already holds, it keeps that open. The release call's result;
  // false when nothing was freed.
  bool Reset(Type owned = Traits::None()) {
    if (Traits::IsNone(owned)) owned = Traits::None();
    if (owned == handle_) return false;
    const Type held = handle_;
    handle_ = owned;
    return !Traits::IsNone(held) && Traits::Close(held);
  }

  // For the out-parameter of a creating call: frees what is held and gives
  // the place the call writes the new handle to.
  Type *Receive() {
    Reset();
    return &handle_;
  }

 private:
  Type handle_;
};

// Traits base for a handle type whose only empty value is null.
template <typename T>
struct NullMeansNone {
  using Type = T;
  static Type None() { return nullptr; }
  static bool IsNone(Type handle) { return handle == nullptr; }
};

// Traits base for handles where null and INVALID_HANDLE_VALUE both mean none:
// kernel objects, and the handles whose creating call gives
// INVALID_HANDLE_VALUE on failure. An empty owner holds null.
struct NullOrInvalidMeansNone {
  using Type = HANDLE;
  static Type None() { return nullptr; }
  static bool IsNone(Type handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
};
