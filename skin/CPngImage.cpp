// skin/CPngImage.cpp
#include "skin/CPngImage.h"
#include <cstring>
#include "skin/SkinBitmap.h"

namespace {

// Decodes a bitmap from a stream laid over `block`; the stream is released
// once before returning (the bitmap keeps a reference of its own). `bitmap`
// receives whatever object the decoder made, also on failure.
bool DecodeFromBlock(HGLOBAL block, Gdiplus::GpBitmap *&bitmap) {
  bitmap = nullptr;
  IStream *stream = nullptr;
  // FALSE: releasing the stream must not free the block; the image owns it.
  if (CreateStreamOnHGlobal(block, FALSE, &stream) != S_OK || stream == nullptr) return false;
  Gdiplus::GpStatus status = gp::GdipCreateBitmapFromStream(stream, &bitmap);
  stream->Release();
  return bitmap != nullptr && status == Gdiplus::Ok;
}

}  // namespace

CPngImage::~CPngImage() {
  DisposeBitmap();
  block_.Reset();
}

bool CPngImage::Load(HMODULE module, int32_t id) {
  DisposeBitmap();
  block_.Reset();

  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id & 0xFFFF), L"PNG");
  if (resource == nullptr) return false;
  DWORD size = SizeofResource(module, resource);
  if (size == 0) return false;
  HGLOBAL loaded = LoadResource(module, resource);
  const void *bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return false;

  if (!block_.Allocate(size)) return false;
  void *copy = block_.Lock();
  if (copy == nullptr) {
    block_.Reset();
    return false;
  }
  memcpy(copy, bytes, size);

  Gdiplus::GpBitmap *bitmap = nullptr;
  bool decoded = DecodeFromBlock(block_.Get(), bitmap);
  TakeBitmap(bitmap);
  if (!decoded) {
    DisposeBitmap();
    block_.Reset();
    return false;
  }
  // Whatever the file says or leaves out, the skin's resolution.
  SetSkinResolution(Bitmap());
  return true;
}
