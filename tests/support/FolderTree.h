// tests/support/FolderTree.h
// Deleting a folder with everything in it.
#pragma once
#include <string>

namespace testsupport {

// Deletes `folder` with its files and sub-folders, read-only ones included;
// a linked folder (a junction) is unlinked, never emptied. True when the
// folder is gone afterwards (also when it was never there).
bool DeleteTree(const std::wstring &folder);

}  // namespace testsupport
