// tests/support/ImportPatch.h
// Points this program's own import of a system function at a replacement
// while the object lives: how a test watches the calls that the code linked
// into it makes (arguments, order, count).
#pragma once

namespace testsupport {

class ImportPatch {
 public:
  // `dll` as the import table names it ("gdiplus.dll", "advapi32.dll").
  ImportPatch(const char *dll, const char *function, void *replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch &) = delete;
  ImportPatch &operator=(const ImportPatch &) = delete;
  bool Patched() const { return slot_ != nullptr; }
  // The function the import pointed at before.
  void *Original() const { return original_; }

 private:
  void Write(void *value);
  void **slot_ = nullptr;
  void *original_ = nullptr;
};

}  // namespace testsupport
