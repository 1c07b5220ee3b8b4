// tests/support/IconGroup.h
// An icon group resource (RT_GROUP_ICON) read field by field: its type, the
// number of images it names and each image's entry, never past the end of
// the bytes (a field beyond it reads as 0).
#pragma once
#include <windows.h>
#include <vector>

namespace testsupport {

struct IconGroupEntry {
  int width, height;  // in pixels; a stored 0 is 256
  WORD bits;          // bits per pixel
  WORD id;            // the RT_ICON resource of the image
};

struct IconGroup {
  WORD type = 0;   // 1 for icons
  WORD count = 0;  // the images the group names
  std::vector<IconGroupEntry> entries;  // `count` of them, as many as the bytes hold
};
IconGroup ReadIconGroup(const std::vector<unsigned char> &bytes);

}  // namespace testsupport
