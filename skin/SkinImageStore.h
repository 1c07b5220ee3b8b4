// skin/SkinImageStore.h
// The process-wide store of the sixteen skin images, decoded once from the
// program's own PNG resources and kept in load order, keyed by resource id.
#pragma once
#include <cstdint>
#include "skin/CPngImage.h"

// The resource ids in the order they are loaded (there is no image 133).
constexpr int kSkinImageCount = 16;
extern const int32_t kSkinImageLoadOrder[kSkinImageCount];

// One entry: an owned image (possibly without bitmap) and its resource id.
struct SkinImageEntry {
  CPngImage image;
  int32_t id = 0;
  SkinImageEntry *next = nullptr;
};

class SkinImageStore {
 public:
  SkinImageStore() = default;
  ~SkinImageStore();  // destroys every entry, head first
  SkinImageStore(const SkinImageStore &) = delete;
  SkinImageStore &operator=(const SkinImageStore &) = delete;

  // Loads one image from `module` and appends its entry, with or without bitmap.
  void Load(HMODULE module, int32_t id);
  // The bitmap of the first entry with this id; null when none or not decoded.
  Gdiplus::GpBitmap *Find(int32_t id) const;

  const SkinImageEntry *Head() const { return head_; }
  int Count() const;

 private:
  SkinImageEntry *head_ = nullptr;
  SkinImageEntry *tail_ = nullptr;
};

// The store, or null before CreateSkinImages and after DestroySkinImages.
const SkinImageStore *TheSkinImageStore();

// Creates the store from the program's own module and loads every id in load
// order. Runs after GDI+ has started; does nothing when the store exists.
void CreateSkinImages();
// Borrowed until DestroySkinImages; null for an unknown or undecodable id.
Gdiplus::GpBitmap *FindSkinImage(int32_t id);
// Releases every bitmap and memory block and the store; runs before GDI+ shuts down.
void DestroySkinImages();
