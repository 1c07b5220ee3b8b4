// skin/GlobalBlock.cpp
#include "skin/GlobalBlock.h"

bool GlobalBlock::Allocate(SIZE_T bytes) {
  Reset();
  block_.Reset(GlobalAlloc(GMEM_MOVEABLE, bytes));
  return block_.Valid();
}

void *GlobalBlock::Lock() {
  if (!block_.Valid()) return nullptr;
  void *bytes = GlobalLock(block_.Get());
  // A second lock is held as one: Reset unlocks once.
  if (bytes != nullptr) lock_.Reset(block_.Get());
  return bytes;
}

HGLOBAL GlobalBlock::Release() {
  lock_.Release();
  return block_.Release();
}

bool GlobalBlock::Reset() {
  lock_.Reset();
  return block_.Reset();
}
