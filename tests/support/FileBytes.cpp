// tests/support/FileBytes.cpp
#include "tests/support/FileBytes.h"

#include <windows.h>
#include "core/KernelHandle.h"

namespace testsupport {

// Moves whole files between disk and memory through Win32 handles, in chunks of at most 65536
// bytes. The text functions only convert between string and vector by iterator range, so a NUL is
// carried like any other byte. A failed read gives an empty vector and a failed write gives false,
// though the file may by then hold part of the data.
bool FileExists(const std::wstring &path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<unsigned char> ReadFileBytes(const std::wstring &path) {
  std::vector<unsigned char> bytes;
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return bytes;
  unsigned char chunk[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), chunk, sizeof chunk, &got, nullptr)) {
      // An error midway drops the chunks already read, so part of a file is not taken for the
      // whole.
      bytes.clear();
      break;
    }
    // A successful read of 0 bytes marks the end of the file.
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

bool WriteFileBytes(const std::wstring &path, const std::vector<unsigned char> &bytes) {
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  size_t at = 0;
  while (at < bytes.size()) {
    // For example, 200000 bytes go out as three parts of 65536 and one of 3392.
    const DWORD part = static_cast<DWORD>(bytes.size() - at < 65536 ? bytes.size() - at : 65536);
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data() + at, part, &written, nullptr) || written != part)
      return false;
    at += part;
  }
  return file.Reset();
}

std::string ReadFileText(const std::wstring &path) {
  const std::vector<unsigned char> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

bool WriteFileText(const std::wstring &path, const std::string &bytes) {
  return WriteFileBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace testsupport
