// tests/installer/TemporaryFolderTest.cpp
// The install's own folder under the temporary folder: new every time, never
// one that was there, made open to this account alone, and gone with its
// files.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "SystemTestSupport.h"
#include "WideText.h"
#include "installer/OwnerOnlySecurity.h"
#include "installer/TemporaryFolder.h"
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

  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  REQUIRE(GetSecurityDescriptorControl(security.Descriptor(), &control, &revision));
  CHECK((control & SE_DACL_PRESENT) != 0);
  // A protected list takes no inheritable entries from the parent folder.
  CHECK((control & SE_DACL_PROTECTED) != 0);
  // Both start at the opposite of the expected value, so a call that left them unwritten would
  // fail the checks.
  BOOL present = FALSE, defaulted = TRUE;
  PACL dacl = nullptr;
  REQUIRE(GetSecurityDescriptorDacl(security.Descriptor(), &present, &dacl, &defaulted));
  CHECK(present);
  CHECK_FALSE(defaulted);
  REQUIRE(dacl != nullptr);
  // An account without an entry in a present list is granted nothing, so a single entry means a
  // single account or group.
  REQUIRE(dacl->AceCount == 1);

  HANDLE token = nullptr;
  REQUIRE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  // TokenUser returns a TOKEN_USER followed by the SID it points to, so the buffer is larger than
  // the structure and must live until EqualSid below.
  std::vector<BYTE> user(256);
  DWORD size = 0;
  REQUIRE(GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()),
                              &size));
  CloseHandle(token);
  void *ace = nullptr;
  REQUIRE(GetAce(dacl, 0, &ace));
  const ACCESS_ALLOWED_ACE *allowed = static_cast<const ACCESS_ALLOWED_ACE *>(ace);
  CHECK(allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE);
  // Both flags pass the entry on to files and subfolders made inside. The exact comparison also
  // rules out an entry marked as inherited.
  CHECK(allowed->Header.AceFlags == (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE));
  CHECK(allowed->Mask == DWORD(FILE_ALL_ACCESS));
  // The SID is stored in the entry itself, beginning at SidStart, so the address of that field
  // serves as the SID pointer.
  CHECK(EqualSid(const_cast<DWORD *>(&allowed->SidStart),
                 reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid));

  // And a folder is made with it.
  ScratchFolder parent(L"temporary-acl");
  const std::wstring made = parent.path + L"\\made";
  CHECK(CreateDirectoryW(made.c_str(), security.Attributes()));
  CHECK(FileExists(made));
}
