// installer/files/ImageFileCheck.cpp
#include "installer/files/ImageFileCheck.h"

#include <cstring>

#include "core/KernelHandle.h"

namespace {

// The headers and section table of any library the installer opens fit here.
constexpr DWORD kHeaderBytes = 4096;

}  // namespace

bool ImageSectionsInFile(const unsigned char *start, size_t available, unsigned long long fileSize) {
  if (!start || available < sizeof(IMAGE_DOS_HEADER) || available > fileSize) return false;
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, start, sizeof dos);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0) return false;
  size_t ntOffset = static_cast<size_t>(dos.e_lfanew);
  // Signature and file header; the optional header differs for PE32 and PE32+.
  const size_t fileHeaderEnd = ntOffset + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
  if (ntOffset > available || fileHeaderEnd > available) return false;
  DWORD signature;
  std::memcpy(&signature, start + ntOffset, sizeof signature);
  if (signature != IMAGE_NT_SIGNATURE) return false;
  IMAGE_FILE_HEADER header;
  std::memcpy(&header, start + ntOffset + sizeof(DWORD), sizeof header);

  size_t sectionTable = fileHeaderEnd + header.SizeOfOptionalHeader;
  size_t sectionTableEnd = sectionTable + size_t(header.NumberOfSections) * sizeof(IMAGE_SECTION_HEADER);
  if (sectionTableEnd > available) return false;
  for (WORD i = 0; i < header.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER section;
    std::memcpy(&section, start + sectionTable + i * sizeof section, sizeof section);
    unsigned long long end =
        static_cast<unsigned long long>(section.PointerToRawData) + section.SizeOfRawData;
    if (section.SizeOfRawData != 0 && end > fileSize) return false;
  }
  return true;
}

bool ImageFileComplete(const wchar_t *path) {
  KernelHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  DWORD high = 0;
  DWORD low = GetFileSize(file.Get(), &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return false;
  unsigned long long size = (static_cast<unsigned long long>(high) << 32) | low;

  unsigned char headers[kHeaderBytes];
  DWORD wanted = size < kHeaderBytes ? static_cast<DWORD>(size) : kHeaderBytes;
  DWORD read = 0;
  if (!ReadFile(file.Get(), headers, wanted, &read, nullptr) || read != wanted) return false;
  return ImageSectionsInFile(headers, read, size);
}
