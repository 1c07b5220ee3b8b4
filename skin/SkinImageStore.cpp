// skin/SkinImageStore.cpp
#include "skin/SkinImageStore.h"
#include <new>

// Keeps the images in one linked list behind a process-wide pointer. CreateSkinImages fills it in
// this table's order, and lookups walk it from the head. Destroying it clears the pointer, so
// later lookups give null and the store can be created again.
const int32_t kSkinImageLoadOrder[kSkinImageCount] = {
    139, 140, 141, 142, 144, 143, 129, 137, 138, 130, 135, 136, 134, 145, 131, 132};

namespace {
SkinImageStore *theStore = nullptr;
}  // namespace

SkinImageStore::~SkinImageStore() {
  while (head_ != nullptr) {
    SkinImageEntry *entry = head_;
    // The link is read before the entry that holds it is deleted.
    head_ = entry->next;
    delete entry;  // the image releases its bitmap, then its block
  }
  tail_ = nullptr;
}

void SkinImageStore::Load(HMODULE module, int32_t id) {
  SkinImageEntry *entry = new (std::nothrow) SkinImageEntry;
  // Without memory the id is skipped, and Find gives null for it.
  if (entry == nullptr) return;
  entry->image.Load(module, id);
  entry->id = id;
  if (tail_ == nullptr)
    head_ = entry;
  else
    tail_->next = entry;
  tail_ = entry;
}

Gdiplus::GpBitmap *SkinImageStore::Find(int32_t id) const {
  for (const SkinImageEntry *entry = head_; entry != nullptr; entry = entry->next)
    if (entry->id == id) return entry->image.Bitmap();
  return nullptr;
}

int SkinImageStore::Count() const {
  int count = 0;
  for (const SkinImageEntry *entry = head_; entry != nullptr; entry = entry->next) ++count;
  return count;
}

const SkinImageStore *TheSkinImageStore() { return theStore; }

void CreateSkinImages() {
  if (theStore != nullptr) return;
  theStore = new (std::nothrow) SkinImageStore;
  if (theStore == nullptr) return;
  HMODULE module = GetModuleHandleW(nullptr);
  for (int32_t id : kSkinImageLoadOrder) theStore->Load(module, id);
}

Gdiplus::GpBitmap *FindSkinImage(int32_t id) {
  return theStore != nullptr ? theStore->Find(id) : nullptr;
}

void DestroySkinImages() {
  // Deleting null does nothing, so this may be called without a store.
  delete theStore;
  theStore = nullptr;
}
