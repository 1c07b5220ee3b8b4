// installer/ScopedHandle.h
// Move-only owner of one handle, released by the call its traits name. One
// traits record per release call: device information sets, INF handles,
// file searches and loaded modules.
#pragma once
#include <windows.h>
#include <setupapi.h>

// Traits supplies Type, the Invalid() value that marks an empty owner, and Close(), which is
// called only for a handle that passes Valid().
template <typename Traits>
class ScopedHandle {
 public:
  using Type = typename Traits::Type;
  explicit ScopedHandle(Type handle = Traits::Invalid()) : handle_(handle) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle &) = delete;
  ScopedHandle &operator=(const ScopedHandle &) = delete;
  // Release leaves other empty, so its destructor closes nothing.
  ScopedHandle(ScopedHandle &&other) : handle_(other.Release()) {}
  ScopedHandle &operator=(ScopedHandle &&other) {
    // Without this test, moving an object onto itself would close its own handle.
    if (this != &other) {
      Reset();
      handle_ = other.Release();
    }
    return *this;
  }

  // Null counts as empty even where Invalid() is INVALID_HANDLE_VALUE, so neither value ever
  // reaches Close.
  bool Valid() const { return handle_ != Traits::Invalid() && handle_ != Type(); }
  Type Get() const { return handle_; }
  // Gives up ownership.
  Type Release() {
    Type handle = handle_;
    handle_ = Traits::Invalid();
    return handle;
  }
  // Closes the old handle before taking the new one, so the handle already held must not be passed
  // in.
  void Reset(Type handle = Traits::Invalid()) {
    if (Valid()) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Type handle_;
};

struct DeviceInfoSetTraits {
  using Type = HDEVINFO;
  static Type Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Type h) { SetupDiDestroyDeviceInfoList(h); }
};
using DeviceInfoSet = ScopedHandle<DeviceInfoSetTraits>;

struct InfHandleTraits {
  using Type = HINF;
  static Type Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Type h) { SetupCloseInfFile(h); }
};
using InfHandle = ScopedHandle<InfHandleTraits>;

// Search handles need FindClose; CloseHandle is not valid for them.
struct FileSearchTraits {
  using Type = HANDLE;
  static Type Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Type h) { FindClose(h); }
};
using FileSearch = ScopedHandle<FileSearchTraits>;

struct ModuleTraits {
  using Type = HMODULE;
  // LoadLibrary reports failure as null, so here both tests in Valid() compare with the same
  // value.
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { FreeLibrary(h); }
};
using LoadedModule = ScopedHandle<ModuleTraits>;
