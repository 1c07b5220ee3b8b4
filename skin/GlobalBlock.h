// skin/GlobalBlock.h
// Owner of one movable global memory block, locked while its bytes are used:
// the release unlocks it (when locked) and frees it.
#pragma once
#include <windows.h>

class GlobalBlock {
 public:
  GlobalBlock() = default;
  ~GlobalBlock() { Release(); }
  GlobalBlock(const GlobalBlock &) = delete;
  GlobalBlock &operator=(const GlobalBlock &) = delete;
  GlobalBlock(GlobalBlock &&other) noexcept;
  GlobalBlock &operator=(GlobalBlock &&other) noexcept;

  // A new movable block of `bytes` bytes; false when it cannot be had.
  bool Allocate(SIZE_T bytes);
  // Locks the block; null when there is none or locking fails.
  void *Lock();
  void Release();

  HGLOBAL Handle() const { return block_; }
  bool Locked() const { return locked_; }

 private:
  HGLOBAL block_ = nullptr;
  bool locked_ = false;
};
