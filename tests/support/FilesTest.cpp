// tests/support/FilesTest.cpp
// This program's folder, folder trees deleted whole, temporary folders, and
// files read and written byte for byte.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/PrintableText.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TempFolder.h"

using namespace testsupport;

namespace {

// Checks the file and folder helpers against the real disk: the cases build what they need under
// temporary folders, except the first, which looks at where this program itself lies. MakeFile
// writes a small text and can then set attributes, which gives the deletion test its read-only and
// hidden files. REQUIRE guards the set-up steps, so a case stops there instead of judging a helper
// on files that were not made.
bool MakeFile(const std::wstring &path, const char *text, DWORD attributes = 0) {
  // lstrlenA leaves out the terminating NUL, so "top" makes a file of 3 bytes.
  const std::vector<unsigned char> bytes(text, text + lstrlenA(text));
  // The attributes come after the writing, because a read-only file cannot be opened for writing.
  return WriteFileBytes(path, bytes) &&
         (attributes == 0 || SetFileAttributesW(path.c_str(), attributes));
}

}  // namespace

TEST_CASE("this program's folder, the paths beside it and in the build folder") {
  const std::wstring self = ModuleFileName();
  REQUIRE_FALSE(self.empty());
  CHECK(FileExists(self));
  const std::wstring folder = ThisProgramFolder();
  REQUIRE_FALSE(folder.empty());
  CHECK(folder.back() != L'\\');
  // Skips the folder and the backslash after it, which leaves the bare file name; joined to the
  // folder again it must give the full path.
  CHECK(BesideThisProgram(self.substr(folder.size() + 1)) == self);
  CHECK(FileExists(BesideThisProgram(L"support_test_child.exe")));
  // The bin folder's parent is the build folder, where the configuration lives.
  CHECK(FileExists(InBuildFolder(L"CMakeCache.txt")));

  struct Case {
    const wchar_t *path, *folder;
  };
  // Both kinds of slash separate, and the path is cut at the last one; without a separator the
  // folder is empty.
  const Case cases[] = {
      {L"C:\\a\\b.exe", L"C:\\a"}, {L"C:\\a/b", L"C:\\a"}, {L"a/b/c", L"a/b"},
      {L"C:\\b.exe", L"C:"},       {L"b.exe", L""},        {L"", L""},
  };
  for (const Case &c : cases) {
    CAPTURE(Printable(c.path));
    CHECK(FolderOf(c.path) == c.folder);
  }
}

TEST_CASE("DeleteTree removes sub-folders and read-only files; a missing folder is gone already") {
  const std::wstring root = MakeTempFolder(L"support-tree");
  REQUIRE_FALSE(root.empty());
  REQUIRE(CreateDirectoryW((root + L"\\one").c_str(), nullptr));
  REQUIRE(CreateDirectoryW((root + L"\\one\\two").c_str(), nullptr));
  REQUIRE(CreateDirectoryW((root + L"\\empty").c_str(), nullptr));
  REQUIRE(MakeFile(root + L"\\top.txt", "top"));
  REQUIRE(MakeFile(root + L"\\one\\two\\locked.txt", "locked", FILE_ATTRIBUTE_READONLY));
  REQUIRE(MakeFile(root + L"\\one\\.hidden", "dot", FILE_ATTRIBUTE_HIDDEN));
  // RemoveDirectoryW refuses a read-only folder, so DeleteTree has to clear the attribute on
  // folders as well as on files.
  REQUIRE(SetFileAttributesW((root + L"\\one\\two").c_str(), FILE_ATTRIBUTE_READONLY));

  CHECK(DeleteTree(root));
  CHECK_FALSE(FileExists(root));
  // Nothing is at the path by now, which counts as success; an empty path does not.
  CHECK(DeleteTree(root));
  CHECK_FALSE(DeleteTree(L""));

  // A file is not a folder: it stays.
  TempFolder scratch(L"support-file");
  REQUIRE(scratch.Made());
  REQUIRE(MakeFile(scratch.Path(L"plain.txt"), "plain"));
  CHECK_FALSE(DeleteTree(scratch.Path(L"plain.txt")));
  CHECK(FileExists(scratch.Path(L"plain.txt")));
}

TEST_CASE("temporary folders are new and empty, and a TempFolder goes with its contents") {
  std::wstring kept;
  {
    TempFolder first(L"support-temp"), second(L"support-temp");
    REQUIRE(first.Made());
    REQUIRE(second.Made());
    // Both objects are alive with the same prefix, so the names have to differ by something else.
    CHECK(first.Path() != second.Path());
    const DWORD attributes = GetFileAttributesW(first.Path().c_str());
    CHECK((attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)));
    CHECK(ReadFileBytes(first.Path(L"nothing")).empty());
    REQUIRE(CreateDirectoryW(first.Path(L"inner").c_str(), nullptr));
    REQUIRE(MakeFile(first.Path(L"inner\\file.txt"), "x"));
    // Copied out because `first` is destroyed at the closing brace, and only after that can the
    // folder's absence be checked.
    kept = first.Path();
  }
  CHECK_FALSE(FileExists(kept));
}

TEST_CASE("ReadFileBytes gives every byte back, also of a file another handle holds open") {
  TempFolder scratch(L"support-bytes");
  REQUIRE(scratch.Made());
  std::vector<unsigned char> bytes(200000);
  // The i / 256 term makes neighbouring blocks of 256 bytes differ: byte 0 is 0 and byte 256 is 1.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / 256);
  const std::wstring path = scratch.Path(L"data.bin");
  REQUIRE(WriteFileBytes(path, bytes));
  CHECK(ReadFileBytes(path) == bytes);

  // This handle shares reading and ReadFileBytes shares writing; both are needed, since Windows
  // checks each open against the access and sharing of the other.
  HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  REQUIRE(writer != INVALID_HANDLE_VALUE);
  CHECK(ReadFileBytes(path) == bytes);
  CloseHandle(writer);

  REQUIRE(WriteFileBytes(path, {}));
  CHECK(FileExists(path));
  CHECK(ReadFileBytes(path).empty());
  CHECK(ReadFileBytes(scratch.Path(L"missing.bin")).empty());
  CHECK_FALSE(WriteFileBytes(scratch.Path(L"no\\such\\folder.bin"), bytes));

  // The text forms carry every byte, a NUL inside included.
  const std::string text("before\0after", 12);
  REQUIRE(WriteFileText(path, text));
  // Six letters, the NUL and five letters make 12 bytes.
  CHECK(ReadFileBytes(path).size() == 12u);
  CHECK(ReadFileText(path) == text);
}
