// tests/support/VersionRecord.cpp
#include "tests/support/VersionRecord.h"

#include "tests/support/ResourceReader.h"

namespace testsupport {

// Reads version data in two independent ways. The class loads a file's record into a block once,
// in its constructor; Fixed, Translation and Text then all go through Query, which hands out
// pointers into that block instead of copies. ReadVersionStrings uses no version API: it treats
// raw resource bytes as nested nodes and descends from the root to StringFileInfo, its tables and
// their texts. At each level ChildrenOf steps over siblings with NodeAt, and ValueOf extracts the
// text at the bottom.
VersionRecord::VersionRecord(const std::wstring &file) {
  DWORD unused = 0;
  size_ = GetFileVersionInfoSizeW(file.c_str(), &unused);
  // Leaves `read_` false and the block empty, which is the state Query tests before it touches the
  // block.
  if (size_ == 0) return;
  block_.assign(size_, 0);
  read_ = GetFileVersionInfoW(file.c_str(), 0, size_, block_.data()) != 0;
}

const void *VersionRecord::Query(const std::wstring &path, UINT *bytes) const {
  void *value = nullptr;
  UINT length = 0;
  if (!read_ || !VerQueryValueW(block_.data(), path.c_str(), &value, &length)) return nullptr;
  // Written only on success, so a caller's variable keeps its old value when the entry is missing.
  if (bytes != nullptr) *bytes = length;
  return value;
}

const VS_FIXEDFILEINFO *VersionRecord::Fixed() const {
  return static_cast<const VS_FIXEDFILEINFO *>(Query(L"\\", nullptr));
}

const WORD *VersionRecord::Translation(UINT *bytes) const {
  return static_cast<const WORD *>(Query(L"\\VarFileInfo\\Translation", bytes));
}

std::wstring VersionRecord::Text(const wchar_t *table, const wchar_t *name, bool *found) const {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
  const wchar_t *value = static_cast<const wchar_t *>(Query(path, nullptr));
  // The pointer, not the text, decides this: an entry with an empty value still counts as found.
  if (found != nullptr) *found = value != nullptr;
  std::wstring text;
  if (value == nullptr) return text;
  // The text lies in the block: read to its terminator, never past the block.
  const unsigned char *end = block_.data() + block_.size();
  // The bounds test must come before `*c`: it makes sure the whole character lies inside the block
  // before it is read.
  for (const wchar_t *c = value; reinterpret_cast<const unsigned char *>(c + 1) <= end && *c != 0;
       ++c)
    text += *c;
  return text;
}

namespace {

// A node of the record: its length, its value's length and type (1: text),
// its key, then its value and its children, each on a DWORD boundary.
struct Node {
  size_t end;
  std::wstring key;
  size_t value;
  size_t children;
};

// The caller makes sure that the six header bytes at `at` exist. In a cut record `value` and
// `children` may come out beyond `end`; the loops that use them then simply do not run.
Node NodeAt(const std::vector<unsigned char> &bytes, size_t at) {
  ResourceReader r{bytes, at};
  const WORD length = r.Take<WORD>();
  const WORD valueLength = r.Take<WORD>();
  const WORD type = r.Take<WORD>();
  Node node;
  node.end = at + length < bytes.size() ? at + length : bytes.size();
  node.key = r.Text();
  r.AlignDword();
  node.value = r.at;
  // A text's length counts UTF-16 characters, any other value's counts bytes: 6 means 12 bytes for
  // a text and 6 for binary data.
  r.at += type == 1 ? valueLength * 2u : valueLength;
  r.AlignDword();
  node.children = r.at;
  return node;
}

std::vector<Node> ChildrenOf(const std::vector<unsigned char> &bytes, const Node &parent) {
  std::vector<Node> children;
  for (size_t at = parent.children; at + 6 <= parent.end;) {
    const Node child = NodeAt(bytes, at);
    // A node of length 0 ends where it starts; without this the loop would never advance.
    if (child.end <= at) break;
    children.push_back(child);
    // A node's length leaves out the padding after it, so a child ending at 46 is followed by one
    // at 48, while an end of 48 stays 48.
    at = (child.end + 3) & ~size_t(3);
  }
  return children;
}

// A text's value: up to its terminator or the node's end.
std::wstring ValueOf(const std::vector<unsigned char> &bytes, const Node &text) {
  std::wstring value;
  // Both bytes of a character must lie before the node's end, which NodeAt has already limited to
  // the size of the bytes.
  for (size_t at = text.value; at + 1 < text.end; at += 2) {
    const wchar_t c = static_cast<wchar_t>(bytes[at] | (bytes[at + 1] << 8));
    if (c == 0) break;
    value += c;
  }
  return value;
}

}  // namespace

VersionStrings ReadVersionStrings(const std::vector<unsigned char> &resource) {
  VersionStrings strings;
  if (resource.size() < 6) return strings;
  const Node root = NodeAt(resource, 0);
  strings.rootKey = root.key;
  for (const Node &info : ChildrenOf(resource, root)) {
    // The root can have other children, such as VarFileInfo, which hold no string tables.
    if (info.key != L"StringFileInfo") continue;
    for (const Node &table : ChildrenOf(resource, info)) {
      strings.tables.push_back(table.key);
      for (const Node &text : ChildrenOf(resource, table))
        strings.texts.emplace_back(text.key, ValueOf(resource, text));
    }
  }
  return strings;
}

}  // namespace testsupport
