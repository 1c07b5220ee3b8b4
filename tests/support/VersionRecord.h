// tests/support/VersionRecord.h
// A program's version record: read as Windows reads it for a file
// (GetFileVersionInfoW, VerQueryValueW), and its string tables walked node by
// node from the resource bytes the file carries.
#pragma once
#include <windows.h>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The version record of a file, read once by the constructor.
class VersionRecord {
 public:
  explicit VersionRecord(const std::wstring &file);

  // What GetFileVersionInfoSizeW gave: 0 when the file has no record.
  DWORD Size() const { return size_; }
  // True when GetFileVersionInfoW read it.
  bool Read() const { return read_; }
  // The fixed part ("\"); null when it is missing. Borrowed: valid while
  // this record lives.
  const VS_FIXEDFILEINFO *Fixed() const;
  // "\VarFileInfo\Translation": pairs of language and code page, its size in
  // `bytes` as VerQueryValueW counts it; null when it is missing. Borrowed.
  const WORD *Translation(UINT *bytes = nullptr) const;
  // Text `name` of string table `table` ("040404b0"), up to its terminator;
  // empty, and `found` false, when it is missing.
  std::wstring Text(const wchar_t *table, const wchar_t *name, bool *found = nullptr) const;

 private:
  const void *Query(const std::wstring &path, UINT *bytes) const;
  DWORD size_ = 0;
  bool read_ = false;
  std::vector<unsigned char> block_;
};

// The string tables of a version resource (RT_VERSION, as the file carries
// it), walked node by node and never past the end of the bytes.
struct VersionStrings {
  std::wstring rootKey;                                      // "VS_VERSION_INFO"
  std::vector<std::wstring> tables;                          // each table's key, in order
  std::vector<std::pair<std::wstring, std::wstring>> texts;  // every text and its value, in order
};
VersionStrings ReadVersionStrings(const std::vector<unsigned char> &resource);

}  // namespace testsupport
