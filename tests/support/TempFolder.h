// tests/support/TempFolder.h
// Folders of a test's own under the temporary folder.
#pragma once
#include <string>

namespace testsupport {

// Makes a new empty folder "<temp>\<tag>-<process id>-<n>" with the first n
// not taken; its path without a trailing backslash, or empty when it cannot.
std::wstring MakeTempFolder(const wchar_t *tag);

// A new temporary folder for one scope, deleted with everything in it at the
// end of the scope.
class TempFolder {
 public:
  explicit TempFolder(const wchar_t *tag) : path_(MakeTempFolder(tag)) {}
  ~TempFolder();
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;

  bool Made() const { return !path_.empty(); }
  const std::wstring &Path() const { return path_; }
  // A file or folder `name` inside it.
  std::wstring Path(const std::wstring &name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

}  // namespace testsupport
