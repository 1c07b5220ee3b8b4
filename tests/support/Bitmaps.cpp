// tests/support/Bitmaps.cpp
#include "tests/support/Bitmaps.h"

#include <cstring>
#include "tests/support/FileBytes.h"

namespace testsupport {

namespace {

// Owner of a COM stream.
class StreamOwner {
 public:
  // Starts without a stream, so the destructor has nothing to release if creation never succeeds.
  StreamOwner() = default;
  ~StreamOwner() {
    if (stream_ != nullptr) stream_->Release();
  }
  // Two owners of one pointer would release it twice.
  StreamOwner(const StreamOwner &) = delete;
  StreamOwner &operator=(const StreamOwner &) = delete;
  IStream *Get() const { return stream_; }
  // For a creating function to fill. It overwrites the pointer without releasing, so call it only
  // on an empty owner.
  IStream **Receive() { return &stream_; }

 private:
  IStream *stream_ = nullptr;
};

// A stream over a copy of the bytes; the stream frees its memory.
bool StreamOver(const std::vector<unsigned char> &bytes, StreamOwner &stream) {
  // A stream over global memory needs a movable block, and such a block has an address only while
  // locked. DecodeBitmap turns empty input away before it gets here.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == nullptr) return false;
  void *target = GlobalLock(block);
  if (target == nullptr) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(target, bytes.data(), bytes.size());
  GlobalUnlock(block);
  // TRUE hands the block to the stream, which frees it on its last release. Only when creation
  // fails is it still ours to free.
  if (CreateStreamOnHGlobal(block, TRUE, stream.Receive()) != S_OK) {
    GlobalFree(block);
    return false;
  }
  return true;
}

bool FindPngEncoder(CLSID &clsid) {
  UINT count = 0, bytes = 0;
  // The byte size covers more than count structures: the strings they point to, such as the MIME
  // type, lie in the same buffer. That buffer must therefore live through the search, and the
  // class id is copied out.
  if (gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  std::vector<unsigned char> buffer(bytes);
  auto *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buffer.data());
  if (gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (codecs[i].MimeType != nullptr && lstrcmpW(codecs[i].MimeType, L"image/png") == 0) {
      clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

GpBitmapOwner DecodeBitmap(const std::vector<unsigned char> &bytes) {
  GpBitmapOwner copy;
  // Declared before the decoded bitmap and so destroyed after it, which keeps the stream there for
  // as long as that bitmap needs it.
  StreamOwner stream;
  if (bytes.empty() || !StreamOver(bytes, stream)) return copy;
  GpBitmapOwner decoded;
  if (gp::GdipCreateBitmapFromStream(stream.Get(), decoded.Receive()) != Gdiplus::Ok) return copy;
  // A copy of its own: a bitmap from a stream reads the stream as long as it lives.
  gp::GdipCloneBitmapAreaI(0, 0, BitmapWidth(decoded.Get()), BitmapHeight(decoded.Get()),
                           PixelFormat32bppARGB, decoded.Get(), copy.Receive());
  return copy;
}

GpBitmapOwner LoadBitmapFile(const std::wstring &path) { return DecodeBitmap(ReadFileBytes(path)); }

GpBitmapOwner BitmapOfPixels(int width, int height, const std::vector<uint32_t> &pixels) {
  GpBitmapOwner bitmap;
  // The cast makes the product a size_t, so large sizes do not overflow int.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
    return bitmap;
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                    bitmap.Receive()) != Gdiplus::Ok)
    return bitmap;
  Gdiplus::GpRect rect(0, 0, width, height);
  Gdiplus::BitmapData data;
  if (gp::GdipBitmapLockBits(bitmap.Get(), &rect, Gdiplus::ImageLockModeWrite,
                             PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
    bitmap.Reset();
    return bitmap;
  }
  for (int y = 0; y < height; ++y) {
    // Stride is the distance between rows in bytes and may be negative, so the step is taken on a
    // byte pointer before the cast to pixels.
    uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(data.Scan0) +
                                                 y * data.Stride);
    // Alpha is forced to opaque: 0x0000FF is stored as 0xFF0000FF, and BitmapPixels masks the top
    // byte off again.
    for (int x = 0; x < width; ++x)
      row[x] = 0xFF000000u | pixels[static_cast<size_t>(y) * width + x];
  }
  // Ends the lock; until then GDI+ refuses other use of the bitmap.
  gp::GdipBitmapUnlockBits(bitmap.Get(), &data);
  return bitmap;
}

int BitmapWidth(Gdiplus::GpBitmap *bitmap) {
  UINT width = 0;
  if (bitmap == nullptr || gp::GdipGetImageWidth(bitmap, &width) != Gdiplus::Ok) return 0;
  return static_cast<int>(width);
}

int BitmapHeight(Gdiplus::GpBitmap *bitmap) {
  UINT height = 0;
  if (bitmap == nullptr || gp::GdipGetImageHeight(bitmap, &height) != Gdiplus::Ok) return 0;
  return static_cast<int>(height);
}

std::vector<uint32_t> BitmapPixels(Gdiplus::GpBitmap *bitmap) {
  std::vector<uint32_t> pixels;
  const int width = BitmapWidth(bitmap), height = BitmapHeight(bitmap);
  // A null bitmap or a failed size query also ends here, since both give 0.
  if (width == 0 || height == 0) return pixels;
  Gdiplus::GpRect rect(0, 0, width, height);
  Gdiplus::BitmapData data;
  // Asking for 32-bit ARGB makes GDI+ convert other formats, so the loop below knows one pixel
  // layout.
  if (gp::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                             &data) != Gdiplus::Ok)
    return pixels;
  // Sized only once the lock has succeeded, so a failure returns an empty vector and not a black
  // picture.
  pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const uint32_t *row = reinterpret_cast<const uint32_t *>(
        static_cast<const unsigned char *>(data.Scan0) + y * data.Stride);
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = row[x] & 0xFFFFFF;
  }
  gp::GdipBitmapUnlockBits(bitmap, &data);
  return pixels;
}

bool SaveBitmapPng(Gdiplus::GpBitmap *bitmap, const std::wstring &path) {
  CLSID png;
  // The order counts: the encoder search fills in the class id that the save then uses.
  return bitmap != nullptr && FindPngEncoder(png) &&
         gp::GdipSaveImageToFile(bitmap, path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

}  // namespace testsupport
