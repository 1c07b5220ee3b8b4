// tests/support/RegistryWatch.h
// The registry calls this program makes while the watch lives, one word
// each, seen through its own import table: "open", "create", "close",
// "read NAME" (once for the queries of one value in a row) and
// "write NAME=TEXT". How a test counts the opens of a key and sees the
// order of the reads and writes made through it.
#pragma once
#include <string>
#include <vector>
#include "tests/support/ImportPatch.h"

namespace testsupport {

class RegistryWatch {
 public:
  RegistryWatch();
  ~RegistryWatch();
  RegistryWatch(const RegistryWatch &) = delete;
  RegistryWatch &operator=(const RegistryWatch &) = delete;

  // False when one of the five imports could not be patched.
  bool Watching() const;
  // The calls made so far, each followed by "; "; the record starts again.
  std::string Take();
  // Words joined the way Take joins them.
  static std::string Join(const std::vector<std::wstring> &words);

 private:
  ImportPatch open_, create_, close_, query_, set_;
};

}  // namespace testsupport
