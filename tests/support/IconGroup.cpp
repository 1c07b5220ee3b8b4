// tests/support/IconGroup.cpp
#include "tests/support/IconGroup.h"

#include "tests/support/ResourceReader.h"

namespace testsupport {

// Walks the bytes with one reader in stored order; fields that are not kept are still taken, since
// each Take moves the position on to the next field.
IconGroup ReadIconGroup(const std::vector<unsigned char> &bytes) {
  ResourceReader r{bytes};
  IconGroup group;
  r.Take<WORD>();  // reserved
  group.type = r.Take<WORD>();
  group.count = r.Take<WORD>();
  // The position check stops a large count where the bytes end: 6 bytes that claim 65535 images
  // give no entries.
  for (WORD i = 0; i < group.count && r.at < bytes.size(); ++i) {
    IconGroupEntry entry;
    const BYTE width = r.Take<BYTE>();
    const BYTE height = r.Take<BYTE>();
    entry.width = width != 0 ? width : 256;
    entry.height = height != 0 ? height : 256;
    r.Take<BYTE>();  // colours
    r.Take<BYTE>();  // reserved
    r.Take<WORD>();  // planes
    entry.bits = r.Take<WORD>();
    r.Take<DWORD>();  // the image's size in bytes
    entry.id = r.Take<WORD>();
    group.entries.push_back(entry);
  }
  return group;
}

}  // namespace testsupport
