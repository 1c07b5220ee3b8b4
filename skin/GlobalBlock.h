// skin/GlobalBlock.h
// Owner of one movable global memory block, locked while its bytes are used:
// Reset unlocks it (when locked) and frees it. The verbs are ScopedHandle's.
#pragma once
#include <windows.h>
#include "core/ScopedHandle.h"

struct GlobalMemoryTraits : NullMeansNone<HGLOBAL> {
  static bool Close(Type block) { return GlobalFree(block) == nullptr; }
};

// A lock on a block, released by one GlobalUnlock.
struct GlobalLockTraits : GlobalMemoryTraits {
  static bool Close(Type block) {
    SetLastError(NO_ERROR);
    return GlobalUnlock(block) != FALSE || GetLastError() == NO_ERROR;
  }
};

class GlobalBlock {
 public:
  GlobalBlock() = default;
  ~GlobalBlock() { Reset(); }
  GlobalBlock(const GlobalBlock &) = delete;
  GlobalBlock &operator=(const GlobalBlock &) = delete;
  GlobalBlock(GlobalBlock &&other) noexcept = default;
  GlobalBlock &operator=(GlobalBlock &&other) noexcept = default;

  // A new movable block of `bytes` bytes; false when it cannot be had.
  bool Allocate(SIZE_T bytes);
  // Locks the block; null when there is none or locking fails.
  void *Lock();

  // Borrowed: valid while this owner holds it.
  HGLOBAL Get() const { return block_.Get(); }
  bool Valid() const { return block_.Valid(); }
  explicit operator bool() const { return Valid(); }
  bool Locked() const { return lock_.Valid(); }

  // Gives up ownership: the caller gets the block as it is, locked or not.
  HGLOBAL Release();
  // Unlocks the block when locked, then frees it; GlobalFree's result, false
  // when nothing was held.
  bool Reset();

 private:
  // The lock comes first, so a move assignment unlocks the block it
  // replaces before freeing it.
  ScopedHandle<GlobalLockTraits> lock_;  // holds the block while it is locked
  ScopedHandle<GlobalMemoryTraits> block_;
};
