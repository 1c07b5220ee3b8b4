// tests/support/FileBytes.h
// A file's whole contents, read and written by the tests.
#pragma once
#include <string>
#include <vector>

namespace testsupport {

// True when something (a file or a folder) is at `path`.
bool FileExists(const std::wstring &path);

// The file's bytes, read to its end with every kind of sharing allowed (the
// file may be open in another program); empty when it cannot be opened or
// read (check FileExists for an empty file).
std::vector<unsigned char> ReadFileBytes(const std::wstring &path);

// Replaces the file with exactly these bytes; false when it cannot.
bool WriteFileBytes(const std::wstring &path, const std::vector<unsigned char> &bytes);

// The same bytes held in a std::string, for tests that write and compare
// texts ("an earlier driver"): ReadFileBytes and WriteFileBytes underneath.
std::string ReadFileText(const std::wstring &path);
bool WriteFileText(const std::wstring &path, const std::string &bytes);

}  // namespace testsupport
