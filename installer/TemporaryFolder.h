// installer/TemporaryFolder.h
// A folder of one install's own under the temporary folder, for files the
// installer writes only to run them: made under a name no folder had, open
// to the installing account alone, and removed with its files when its owner
// goes. Nothing planted beforehand can be in it.
#pragma once
#include <windows.h>

class TemporaryFolder {
 public:
  TemporaryFolder() = default;  // holds no folder
  ~TemporaryFolder() { Remove(); }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  // Makes the folder under parent, or under the user's temporary folder
  // (GetTempPathW) when parent is null. False when none could be made.
  bool Create(const wchar_t *parent = nullptr);
  bool Valid() const { return path_[0] != 0; }
  // The folder's full path without a trailing backslash; empty when none.
  const wchar_t *Path() const { return path_; }
  // Deletes the files in the folder, then the folder.
  void Remove();

 private:
  wchar_t path_[MAX_PATH] = {};
};
