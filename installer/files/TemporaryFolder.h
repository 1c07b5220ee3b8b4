// installer/files/TemporaryFolder.h
// A folder of one install's own under the temporary folder, for files the
// installer writes only to run them: made under a name no folder had, open
// to the installing account alone, held open from its creation to its
// removal so that nobody can rename, delete or replace it meanwhile, and
// removed with its files when its owner goes. Nothing planted beforehand can
// be in it, and its removal follows no junction or symbolic link.
#pragma once
#include <windows.h>
#include "core/KernelHandle.h"

// Makes a folder with the given security, as CreateDirectoryW does.
using CreateFolderFunction = BOOL(WINAPI *)(const wchar_t *path, SECURITY_ATTRIBUTES *security);

class TemporaryFolder {
 public:
  TemporaryFolder() = default;  // holds no folder
  ~TemporaryFolder() { Remove(); }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  // Makes the folder under parent, or under TemporaryParent() when parent is
  // null, with createFolder, and opens it. False when none could be made, or
  // when what the name leads to is no plain folder (a junction put in its
  // place before it was opened).
  bool Create(const wchar_t *parent = nullptr, CreateFolderFunction createFolder = CreateDirectoryW);
  bool Valid() const { return held_.Valid(); }
  // The folder's full path without a trailing backslash; empty when none.
  const wchar_t *Path() const { return path_; }
  // Deletes the files in the folder while it is held, then lets it go and
  // deletes it.
  void Remove();

 private:
  wchar_t path_[MAX_PATH] = {};
  KernelHandle held_;  // the folder, shared for reading and writing, never for deleting
};

// Where the folder goes: the user's temporary folder (GetTempPathW), or the
// Windows folder's "Temp" when that names no folder (a TMP that names a
// folder since removed). False when neither fits into capacity.
bool TemporaryParent(wchar_t (&parent)[MAX_PATH]);

// True for the attributes of a folder itself: no junction, no symbolic link.
bool IsPlainFolder(DWORD attributes);

// What the removal does with an entry of the folder, by its attributes.
enum class EntryRemoval {
  DeleteFile,   // a file, or a symbolic link to one: DeleteFileW takes the entry itself
  RemoveLink,   // a junction or a folder's symbolic link: RemoveDirectoryW takes the link
                // itself, never what it points at
  Leave,        // a plain folder: the installer makes none, and nothing is followed into it
};
EntryRemoval RemovalOf(DWORD attributes);

// Deletes the entries of folder as RemovalOf says; no folder is entered.
void RemoveFolderEntries(const wchar_t *folder);
