// skin/GlobalBlock.cpp
#include "skin/GlobalBlock.h"

GlobalBlock::GlobalBlock(GlobalBlock &&other) noexcept
    : block_(other.block_), locked_(other.locked_) {
  other.block_ = nullptr;
  other.locked_ = false;
}

GlobalBlock &GlobalBlock::operator=(GlobalBlock &&other) noexcept {
  if (this != &other) {
    Release();
    block_ = other.block_;
    locked_ = other.locked_;
    other.block_ = nullptr;
    other.locked_ = false;
  }
  return *this;
}

bool GlobalBlock::Allocate(SIZE_T bytes) {
  Release();
  block_ = GlobalAlloc(GMEM_MOVEABLE, bytes);
  return block_ != nullptr;
}

void *GlobalBlock::Lock() {
  if (block_ == nullptr) return nullptr;
  void *bytes = GlobalLock(block_);
  if (bytes != nullptr) locked_ = true;
  return bytes;
}

void GlobalBlock::Release() {
  if (block_ == nullptr) return;
  if (locked_) GlobalUnlock(block_);
  GlobalFree(block_);
  block_ = nullptr;
  locked_ = false;
}
