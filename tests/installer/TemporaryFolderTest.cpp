// tests/installer/TemporaryFolderTest.cpp
// The install's own folder under the temporary folder: new every time, never
// one that was there, made open to this account alone, held so that nobody
// can rename or delete it, under the Windows folder's Temp when TMP names no
// folder, and gone with its files, following no link.
#include <doctest/doctest.h>
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

#include "EnvironmentOverride.h"
#include "SystemTestSupport.h"
#include "WideText.h"
#include "core/KernelHandle.h"
#include "installer/files/OwnerOnlySecurity.h"
#include "installer/files/TemporaryFolder.h"
#include "tests/support/FileBytes.h"

using testsupport::FileExists;
using testsupport::WriteFileBytes;

namespace {

// Judges TemporaryFolder by what is on the disk: paths are split into parent and name, and the
// scratch folder used as parent is listed before and after. Create makes the folder, Path names
// it, and Remove or the destructor deletes it with its files. The last test takes the security
// descriptor from OwnerOnlySecurity apart instead, then makes a folder with it.
std::wstring Parent(const std::wstring &path) { return path.substr(0, path.find_last_of(L'\\')); }

// Without a backslash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
// returned.
std::wstring Name(const std::wstring &path) { return path.substr(path.find_last_of(L'\\') + 1); }

// The descriptor gives this account full control, inherited by what is made
// in the folder, and nobody else anything; its access list is protected.
void CheckOwnerOnly(PSECURITY_DESCRIPTOR descriptor) {
  REQUIRE(descriptor != nullptr);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  REQUIRE(GetSecurityDescriptorControl(descriptor, &control, &revision));
  CHECK((control & SE_DACL_PRESENT) != 0);
  CHECK((control & SE_DACL_PROTECTED) != 0);
  BOOL present = FALSE, defaulted = TRUE;
  PACL dacl = nullptr;
  REQUIRE(GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted));
  CHECK(present);
  CHECK_FALSE(defaulted);
  REQUIRE(dacl != nullptr);
  REQUIRE(dacl->AceCount == 1);

  HANDLE token = nullptr;
  REQUIRE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  std::vector<BYTE> user(256);
  DWORD size = 0;
  REQUIRE(GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()),
                              &size));
  CloseHandle(token);
  void *ace = nullptr;
  REQUIRE(GetAce(dacl, 0, &ace));
  const ACCESS_ALLOWED_ACE *allowed = static_cast<const ACCESS_ALLOWED_ACE *>(ace);
  CHECK(allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE);
  CHECK(allowed->Header.AceFlags == (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE));
  CHECK(allowed->Mask == DWORD(FILE_ALL_ACCESS));
  CHECK(EqualSid(const_cast<DWORD *>(&allowed->SidStart),
                 reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid));
}

}  // namespace

TEST_CASE("each folder is new, under the given parent or the user's temporary folder") {
  // Declared first and so destroyed last, after the temporary folders inside it.
  ScratchFolder parent(L"temporary");
  TemporaryFolder first, second;
  REQUIRE(first.Create(parent.path.c_str()));
  REQUIRE(second.Create(parent.path.c_str()));
  CHECK(Parent(first.Path()) == parent.path);
  CHECK(std::wstring(first.Path()) != second.Path());
  CHECK(Name(first.Path()).find(L"Vocaro") == 0);
  // Which of the two names sorts first is not known, so min and max put them in the order
  // FolderEntries returns. Equality also shows that nothing else was left in the parent.
  CHECK(FolderEntries(parent.path) ==
        std::vector<std::wstring>{std::min(Name(first.Path()), Name(second.Path())),
                                  std::max(Name(first.Path()), Name(second.Path()))});

  wchar_t temp[MAX_PATH];
  DWORD length = GetTempPathW(MAX_PATH, temp);
  // With an empty temp the prefix check below would pass for any path, since finding an empty text
  // gives 0.
  REQUIRE(length > 0);
  TemporaryFolder own;
  REQUIRE(own.Create());
  CHECK(std::wstring(own.Path()).find(temp) == 0);
  CHECK(FileExists(own.Path()));
  own.Remove();
  CHECK_FALSE(own.Valid());
}

TEST_CASE("the folder goes with its files: when removed and when its owner goes") {
  ScratchFolder parent(L"temporary-remove");
  std::wstring path;
  {
    // The inner scope makes the destructor do the removal; the path is copied out so that it can
    // be checked afterwards.
    TemporaryFolder folder;
    REQUIRE(folder.Create(parent.path.c_str()));
    path = folder.Path();
    // The files matter because Windows does not remove a folder that still has entries; the second
    // one is empty.
    REQUIRE(WriteFileBytes(path + L"\\CertMgr.exe", {1, 2}));
    REQUIRE(WriteFileBytes(path + L"\\orvancodesign.cer", {}));
  }
  CHECK_FALSE(FileExists(path));
  CHECK(FolderEntries(parent.path).empty());

  TemporaryFolder again;
  REQUIRE(again.Create(parent.path.c_str()));
  path = again.Path();
  REQUIRE(WriteFileBytes(path + L"\\CertMgr.exe", {3}));
  again.Remove();
  CHECK_FALSE(FileExists(path));
  again.Remove();  // nothing held: nothing happens
  CHECK(FolderEntries(parent.path).empty());
}

TEST_CASE("no folder under a parent that does not exist or a path too long") {
  ScratchFolder parent(L"temporary-none");
  TemporaryFolder folder;
  // Create does not make a missing parent, and the failure leaves the object invalid with an empty
  // path.
  CHECK_FALSE(folder.Create((parent.path + L"\\absent").c_str()));
  CHECK_FALSE(folder.Valid());
  CHECK(std::wstring(folder.Path()).empty());
  std::wstring longParent = parent.path + L"\\" + std::wstring(MAX_PATH, L'x');
  CHECK_FALSE(folder.Create(longParent.c_str()));
  CHECK(FolderEntries(parent.path).empty());
}

TEST_CASE("the folder is made open to this account alone, inheriting nothing") {
  // Read from the descriptor the folder is made with: Wine keeps no access
  // list for a new folder (it answers with one made from the file's mode).
  OwnerOnlySecurity security;
  REQUIRE(security.Build());
  SECURITY_ATTRIBUTES *attributes = security.Attributes();
  REQUIRE(attributes != nullptr);
  CHECK(attributes->nLength == sizeof(SECURITY_ATTRIBUTES));
  CHECK(attributes->bInheritHandle == FALSE);
  REQUIRE(attributes->lpSecurityDescriptor == security.Descriptor());
  CHECK(IsValidSecurityDescriptor(security.Descriptor()));

  CheckOwnerOnly(security.Descriptor());

  // And a folder is made with it.
  ScratchFolder parent(L"temporary-acl");
  const std::wstring made = parent.path + L"\\made";
  CHECK(CreateDirectoryW(made.c_str(), security.Attributes()));
  CHECK(FileExists(made));
}

namespace {

// What the folder's creation was given, copied while the call ran: the
// descriptor lives only as long as Create.
struct CreationRecord {
  int calls = 0;
  std::wstring path;
  bool attributesGiven = false;
  DWORD length = 0;
  BOOL inherit = TRUE;
  std::vector<BYTE> descriptor;  // a self-relative copy
};
CreationRecord recorded;

BOOL WINAPI RecordingCreateFolder(const wchar_t *path, SECURITY_ATTRIBUTES *security) {
  ++recorded.calls;
  recorded.path = path;
  recorded.attributesGiven = security != nullptr;
  if (security && security->lpSecurityDescriptor) {
    recorded.length = security->nLength;
    recorded.inherit = security->bInheritHandle;
    DWORD size = 0;
    MakeSelfRelativeSD(security->lpSecurityDescriptor, nullptr, &size);
    recorded.descriptor.assign(size, 0);
    if (size == 0 ||
        !MakeSelfRelativeSD(security->lpSecurityDescriptor, recorded.descriptor.data(), &size))
      recorded.descriptor.clear();
  }
  return CreateDirectoryW(path, security);
}

}  // namespace

TEST_CASE("the folder's creation is given the access list for this account alone") {
  ScratchFolder parent(L"temporary-given");
  recorded = CreationRecord();
  TemporaryFolder folder;
  REQUIRE(folder.Create(parent.path.c_str(), RecordingCreateFolder));
  CHECK(recorded.calls == 1);
  CHECK(recorded.path == folder.Path());
  REQUIRE(recorded.attributesGiven);
  CHECK(recorded.length == sizeof(SECURITY_ATTRIBUTES));
  CHECK(recorded.inherit == FALSE);
  REQUIRE(!recorded.descriptor.empty());
  CheckOwnerOnly(recorded.descriptor.data());
}

TEST_CASE("while the folder is held nobody can rename or delete it, nor put a junction in its place") {
  ScratchFolder parent(L"temporary-held");
  TemporaryFolder folder;
  REQUIRE(folder.Create(parent.path.c_str()));
  const std::wstring path = folder.Path();
  REQUIRE(WriteFileBytes(path + L"\\CertMgr.exe", {1, 2}));
  // Wine enforces the share mode on a folder as Windows does.
  struct Attempt {
    const char *what;
    std::function<bool()> succeeds;
  };
  const Attempt attempts[] = {
      {"rename", [&] { return MoveFileW(path.c_str(), (path + L"-renamed").c_str()) != FALSE; }},
      {"delete", [&] { return RemoveDirectoryW(path.c_str()) != FALSE; }},
      {"open for deleting",
       [&] {
         KernelHandle opened(CreateFileW(path.c_str(), DELETE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                         nullptr));
         return opened.Valid();
       }},
  };
  for (const Attempt &attempt : attempts) {
    CAPTURE(attempt.what);
    CHECK_FALSE(attempt.succeeds());
    CHECK(GetLastError() == DWORD(ERROR_SHARING_VIOLATION));
  }
  CHECK(FolderEntries(parent.path) == std::vector<std::wstring>{Name(path)});
  CHECK(FolderEntries(path) == std::vector<std::wstring>{L"CertMgr.exe"});
  folder.Remove();
  CHECK(FolderEntries(parent.path).empty());
}

TEST_CASE("with TMP naming a folder that does not exist, the folder goes under the Windows folder's Temp") {
  ScratchFolder parent(L"temporary-missing");
  const std::wstring missing = parent.path + L"\\gone";
  EnvironmentOverride tmp(L"TMP", missing), temp(L"TEMP", missing);
  wchar_t named[MAX_PATH];
  REQUIRE(GetTempPathW(MAX_PATH, named) > 0);
  CHECK(std::wstring(named) == missing + L"\\");  // GetTempPathW does not check it
  wchar_t windows[MAX_PATH];
  REQUIRE(GetWindowsDirectoryW(windows, MAX_PATH) > 0);
  wchar_t chosen[MAX_PATH];
  REQUIRE(TemporaryParent(chosen));
  CHECK(std::wstring(chosen) == std::wstring(windows) + L"\\Temp");

  TemporaryFolder folder;
  REQUIRE(folder.Create());
  CHECK(Parent(folder.Path()) == chosen);
  folder.Remove();
  CHECK_FALSE(FileExists(missing));
}

TEST_CASE("the removal takes files and links themselves and enters no folder") {
  struct Row {
    DWORD attributes;
    EntryRemoval removal;
    bool plainFolder;
  };
  const Row rows[] = {
      {FILE_ATTRIBUTE_ARCHIVE, EntryRemoval::DeleteFile, false},
      {FILE_ATTRIBUTE_NORMAL, EntryRemoval::DeleteFile, false},
      {FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE, EntryRemoval::DeleteFile, false},
      {FILE_ATTRIBUTE_DIRECTORY, EntryRemoval::Leave, true},
      {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, EntryRemoval::Leave, true},
      {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT, EntryRemoval::RemoveLink, false},
  };
  for (const Row &row : rows) {
    CAPTURE(row.attributes);
    CHECK(RemovalOf(row.attributes) == row.removal);
    CHECK(IsPlainFolder(row.attributes) == row.plainFolder);
  }
}

TEST_CASE("a link to another folder inside is not followed: what it points at stays") {
  // tests/installer/with-folder-link makes the folder, the link and its target.
  wchar_t links[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableW(L"VOCARO_LINKS", links, MAX_PATH);
  REQUIRE_MESSAGE((n > 0 && n < MAX_PATH), "run through tests/installer/with-folder-link");
  const std::wstring folder = std::wstring(links) + L"\\folder";
  const std::wstring target = std::wstring(links) + L"\\target";
  REQUIRE(FolderEntries(folder) == std::vector<std::wstring>{L"link", L"plain.txt"});
  const DWORD attributes = GetFileAttributesW((folder + L"\\link").c_str());
  REQUIRE(attributes != INVALID_FILE_ATTRIBUTES);
  REQUIRE_MESSAGE((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0,
                  "the link does not show as a reparse point");

  RemoveFolderEntries(folder.c_str());
  CHECK(FolderEntries(target) == std::vector<std::wstring>{L"keep.txt"});
  CHECK(FileExists(target + L"\\keep.txt"));
  // The file went; the link stays under Wine, whose RemoveDirectoryW cannot
  // take a symbolic link (Windows' takes a junction itself).
  CHECK_FALSE(FileExists(folder + L"\\plain.txt"));
}
