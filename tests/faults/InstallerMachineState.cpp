// tests/faults/InstallerMachineState.cpp
#include "InstallerMachineState.h"

#include <initializer_list>
#include "InfStore.h"
#include "InstallState.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FolderTree.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RegistryValues.h"
#include "tests/support/RunKey.h"

using testsupport::DeleteTree;
using testsupport::ReadFileText;

namespace {

// Reads the install folder, the Run key and part of the INF store into a MachineState, and turns
// two such states into text with one line per difference. ReadMachineState fills the maps and
// Differences passes each pair of them to Compare, so an empty result means equal states. The rest
// prepares a run: a replaced Program Files value, a path of exact length and a scratch folder. The
// override and the scratch folder are undone by their destructors, so the caller's scopes decide
// when the machine is back as it was.
const wchar_t kCurrentVersion[] = L"Software\\Microsoft\\Windows\\CurrentVersion";
const wchar_t kProgramFilesValue[] = L"ProgramFilesDir";

// Shows at most 24 bytes, with a dot for each unprintable one, then the full size. Two files that
// differ only later on print alike, yet are still reported, because Compare tests the whole
// contents.
std::wstring Printable(const std::string &bytes) {
  std::wstring text;
  for (size_t i = 0; i < bytes.size() && i < 24; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    text += (c >= 32 && c < 127) ? static_cast<wchar_t>(c) : L'.';
  }
  return text + L" (" + std::to_wstring(bytes.size()) + L" bytes)";
}

// Two passes: the first finds missing and changed names, the second names that only actual has. A
// changed item is thus reported once.
template <typename Value, typename Show>
void Compare(const wchar_t *what, const std::map<std::wstring, Value> &expected,
             const std::map<std::wstring, Value> &actual, Show show, std::wstring &out) {
  for (const auto &item : expected) {
    auto found = actual.find(item.first);
    if (found == actual.end())
      out += std::wstring(what) + L" " + item.first + L": missing, was " + show(item.second) + L"\n";
    else if (found->second != item.second)
      out += std::wstring(what) + L" " + item.first + L": " + show(found->second) + L", expected " +
             show(item.second) + L"\n";
  }
  for (const auto &item : actual)
    if (expected.find(item.first) == expected.end())
      out += std::wstring(what) + L" " + item.first + L": new, " + show(item.second) + L"\n";
}

}  // namespace

std::map<std::wstring, std::string> FolderFiles(const std::wstring &folder) {
  std::map<std::wstring, std::string> files;
  std::wstring base = folder;
  // The search pattern and the file names are both appended to base, so it has to end in a
  // backslash.
  if (!base.empty() && base.back() != L'\\') base += L'\\';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((base + L"*").c_str(), &found);
  // A folder that cannot be searched gives the same empty map as an empty one; ReadMachineState
  // keeps folderExists apart for this reason.
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files[found.cFileName] = ReadFileText(base + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

MachineState ReadMachineState(const std::wstring &installFolder) {
  MachineState state;
  DWORD attributes = GetFileAttributesW(installFolder.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so the directory test alone would take a missing
  // path for a folder.
  state.folderExists = attributes != INVALID_FILE_ATTRIBUTES &&
                       (attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (state.folderExists) state.files = FolderFiles(installFolder);

  std::map<std::wstring, testsupport::RegistryValue> run;
  state.runKey = testsupport::ReadRunValues(run);
  // The type number goes before the data, so the same text stored as REG_SZ (1:) and as
  // REG_EXPAND_SZ (2:) counts as a difference.
  for (const auto &value : run)
    state.run[value.first] = std::to_wstring(value.second.type) + L":" + value.second.Text();

  std::wstring store = StorePath(L"");
  for (const wchar_t *pattern : {L"oem*.*", L"Vocaro_Vista7.*", L"QX4410_2000XP.*"}) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((store + pattern).c_str(), &found);
    // A pattern without matches must not end the loop, as the later ones may still have files.
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        state.store[found.cFileName] = ReadFileText(store + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  return state;
}

std::wstring Differences(const MachineState &expected, const MachineState &actual) {
  std::wstring out;
  if (expected.folderExists != actual.folderExists)
    out += std::wstring(L"install folder ") + (actual.folderExists ? L"made" : L"gone") + L"\n";
  Compare(L"file", expected.files, actual.files, Printable, out);
  if (expected.runKey != actual.runKey)
    out += std::wstring(L"Run key ") + (actual.runKey ? L"made" : L"gone") + L"\n";
  Compare(L"Run value", expected.run, actual.run, [](const std::wstring &v) { return v; }, out);
  Compare(L"INF store", expected.store, actual.store, Printable, out);
  return out;
}

std::string PackageBytes(const wchar_t *library, int id) {
  std::vector<unsigned char> bytes = PackageResource(library, id);
  return std::string(bytes.begin(), bytes.end());
}

ProgramFilesOverride::ProgramFilesOverride(const std::wstring &folder) {
  had_ = testsupport::ReadRegistryValue(HKEY_LOCAL_MACHINE, kCurrentVersion, kProgramFilesValue,
                                        type_, old_);
  // Written only once the old value has been read, so there is always something to put back.
  set_ = had_ && testsupport::WriteRegistryText(HKEY_LOCAL_MACHINE, kCurrentVersion,
                                                kProgramFilesValue, folder);
}

ProgramFilesOverride::~ProgramFilesOverride() {
  if (!had_) return;
  testsupport::WriteRegistryValue(HKEY_LOCAL_MACHINE, kCurrentVersion, kProgramFilesValue, type_,
                                  old_.empty() ? nullptr : old_.data(),
                                  static_cast<DWORD>(old_.size()));
}

std::wstring FolderOfLength(const std::wstring &base, size_t length, bool make) {
  std::wstring path = base;
  if (make) CreateDirectoryW(path.c_str(), nullptr);
  // One more level needs a backslash and at least one character. Base itself has already been
  // created by then if make is true.
  if (path.size() + 2 > length) return L"";
  // Components of at most 100 characters; the last one takes what is left.
  char letter = 'a';
  while (path.size() < length) {
    size_t left = length - path.size() - 1;  // after the backslash
    size_t part = left > 100 ? 100 : left;
    // With 101 left, taking 100 would leave room for a bare backslash only; taking 99 leaves a
    // backslash and one letter. From a base of 14 characters, length 230 gives parts of 100, 100
    // and 13.
    if (left > 100 && left - part < 2) part = left - 2;  // leave room for one more
    path += L'\\';
    path += std::wstring(part, static_cast<wchar_t>(letter++));
    // CreateDirectoryW makes one level at a time, hence the call for each part. Its result is not
    // checked, so callers must look for the folder themselves.
    if (make) CreateDirectoryW(path.c_str(), nullptr);
  }
  return path;
}

RunFolder::RunFolder(const std::wstring &path) : path_(path) {
  // Clears what an earlier run may have left at this fixed path.
  DeleteTree(path_);
  CreateDirectoryW(path_.c_str(), nullptr);
}

RunFolder::~RunFolder() { DeleteTree(path_); }

bool RunFolder::CopyFromTests(const std::wstring &relative, const std::wstring &name) {
  const std::wstring source = testsupport::BesideThisProgram(relative);
  return !source.empty() &&
         CopyFileW(source.c_str(), (path_ + L"\\" + name).c_str(), FALSE) != 0;
}
